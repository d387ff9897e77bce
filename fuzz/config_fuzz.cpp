// The configuration reader on any text: the game always ends up with every value it needs, and a
// file of junk cannot flood the log.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "game/services/GameConfig.h"

using game::GameConfig;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetStderr(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    GameConfig config = GameConfig::Get();
    engine::LogCapture log;
    config.LoadText(text, "fuzz.cfg");

    // At most the first bad lines, their count, and one warning per empty value the game needs.
    FUZZ_CHECK(log.Lines().size() <= std::size_t(GameConfig::kReportedBadLines) + 1 + 7);
    for (const std::string& value :
         {config.PackageName(), config.BannerId(), config.RewardedId(), config.PrivacyUrl(),
          config.Value("store_app_prefix"), config.Value("store_web_prefix")}) {
        FUZZ_CHECK(!value.empty());
        FUZZ_CHECK(value.find('\n') == std::string::npos);
        FUZZ_CHECK(value.front() != ' ' && value.back() != ' ');
    }
    FUZZ_CHECK(!config.InterstitialIds().empty());
    for (const std::string& id : config.InterstitialIds())
        FUZZ_CHECK(!id.empty() && id.find(',') == std::string::npos);
    return 0;
}
