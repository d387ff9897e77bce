/*
 * Checks which files the configuration loader refuses and how it treats bad or empty entries in
 * text it does accept. Each test works on a copy of the shared GameConfig and puts its files in a
 * ConfigFolder, which is removed when the test ends. Results are read from the values of the copy
 * and from the captured log.
 */
#include <doctest/doctest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "game/services/GameConfig.h"

using engine::LogCapture;
using engine::LogLevel;
using game::GameConfig;

namespace {
// The process id in the name keeps test runs going on at the same time apart. The folder is also
// removed at the start, so files left by an earlier process with the same id cannot get in.
struct ConfigFolder {
    std::string dir = std::string(PETAL_TEST_BIN_DIR) + "/game-config-" + std::to_string(getpid());
    ConfigFolder() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~ConfigFolder() { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the path is returned.
        std::ofstream(dir + "/" + name, std::ios::binary) << text;
        return dir + "/" + name;
    }
};
} // namespace

TEST_CASE("the configuration is read only from a regular file of at most 64 KB, else kept as it was") {
    ConfigFolder folder;
    // Opening a FIFO to read normally blocks until a writer comes, and /dev/zero never ends. A
    // loader that simply read them would hang, hence the one-second limit below.
    REQUIRE(mkfifo((folder.dir + "/fifo").c_str(), 0644) == 0);
    std::filesystem::create_directory(folder.dir + "/folder");
    // The first line is a valid entry and takes the file 16 bytes over the limit. A loader that
    // read only the start would change the banner id to "big".
    const std::string big =
        folder.Write("big.cfg", "banner_id = big\n" + std::string(GameConfig::kMaxFileBytes, '#'));
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {folder.dir + "/fifo", "it is a FIFO, not a regular file"},
        {"/dev/zero", "it is a character device, not a regular file"},
        {folder.dir + "/folder", "it is a folder, not a regular file"},
        {big, "it is larger than 64 KB"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.path);
        GameConfig config = GameConfig::Get();
        config.Set("banner_id", "kept");
        LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        CHECK_FALSE(config.Load(c.path));
        CHECK(std::chrono::steady_clock::now() - start < std::chrono::seconds(1));
        CHECK(log.Contains(LogLevel::Error,
                           "configuration file " + c.path + " cannot be read (" + c.reason + ")"));
        CHECK(config.BannerId() == "kept");
    }
}

TEST_CASE("a configuration of junk logs its first bad lines and a count; empty ids keep the built-in ones") {
    ConfigFolder folder;
    std::string junk = "banner_id = from-file\n";
    for (int i = 0; i < 2000; ++i)
        junk += "\x01junk line " + std::to_string(i) + "\n";
    GameConfig config = GameConfig::Get();
    LogCapture log;
    CHECK(config.Load(folder.Write("junk.cfg", junk)));
    CHECK(config.BannerId() == "from-file");
    CHECK(log.Lines().size() == GameConfig::kReportedBadLines + 1);
    CHECK(log.Contains(LogLevel::Error, "junk.cfg:2: not a \"key = value\" line; skipped"));
    CHECK(log.Contains(LogLevel::Error, "junk.cfg:6: not a \"key = value\" line; skipped"));
    CHECK_FALSE(log.Contains("junk.cfg:7:"));
    CHECK(log.Contains(LogLevel::Error, "junk.cfg: 1995 more lines that are not \"key = value\" skipped"));

    const std::string builtInBanner = "petal-test/banner";
    log.Clear();
    config.LoadText("package_name =\nbanner_id = \nrewarded_id = r-1\ninterstitial_ids = , ,\n= orphan\n",
                    "e.cfg");
    CHECK(config.PackageName() == "com.petalsalon.game");
    // Back to the built-in id, not to "from-file" from the load above: an empty value does not
    // keep the last one.
    CHECK(config.BannerId() == builtInBanner);
    CHECK(config.RewardedId() == "r-1");
    CHECK(config.InterstitialIds() == std::vector<std::string>{"petal-test/interstitial-a"});
    CHECK(log.Contains(LogLevel::Warning,
                       "e.cfg: package_name is empty; using the built-in \"com.petalsalon.game\""));
    CHECK(log.Contains(LogLevel::Warning, "e.cfg: banner_id is empty"));
    CHECK(log.Contains(LogLevel::Warning, "e.cfg: interstitial_ids is empty"));
    CHECK(log.Contains(LogLevel::Error, "e.cfg:5: not a \"key = value\" line"));
    CHECK_FALSE(log.Contains("rewarded_id"));
}
