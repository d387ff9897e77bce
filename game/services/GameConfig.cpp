/*
 * Holds the configuration as a map of text values that starts with built-in entries and is
 * overlaid by the lines of a file. Get loads the default file once; Load reads a file and passes
 * its text to LoadText, which stores the pairs and then repairs needed keys left empty. Readers go
 * through Value or List, which look up the map on each call.
 */
#include "game/services/GameConfig.h"

#include "engine/core/Log.h"
#include "engine/services/SmallFile.h"

namespace game {
namespace {
std::string Trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    // Text of nothing but blanks has no first character to keep, and the substr below needs a
    // valid start.
    if (b == std::string::npos) return "";
    std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}
} // namespace

GameConfig& GameConfig::Get() {
    // The shipped file is read on first use; a missing file keeps the built-in values.
    static GameConfig config = [] {
        GameConfig c;
        c.Load(DefaultPath());
        return c;
    }();
    return config;
}

std::string GameConfig::DefaultPath() {
    return std::string(PETAL_ASSET_DIR) + "/config/game.cfg";
}

void GameConfig::LoadDefaults() {
    // Assigning replaces the whole map, so keys added by Set or by a file are dropped as well.
    values = {
        {"package_name", "com.petalsalon.game"},
        {"banner_id", "petal-test/banner"},
        {"rewarded_id", "petal-test/rewarded"},
        {"interstitial_ids", "petal-test/interstitial-a"},
        {"store_app_prefix", "market://details?id="},
        {"store_web_prefix", "https://play.petalsalon.example/store/apps/details?id="},
        {"privacy_url", "https://petalsalon.example/privacy"},
    };
}

bool GameConfig::Load(const std::string& path) {
    std::string text, reason;
    if (!engine::SmallFile::Read(path, kMaxFileBytes, text, reason)) {
        engine::Log::Error("configuration file " + path + " cannot be read (" + reason +
                           "); using the built-in test values");
        return false;
    }
    // The text is laid over the present values: a key the file does not mention keeps what it had.
    LoadText(text, path);
    return true;
}

void GameConfig::LoadText(const std::string& text, const std::string& source) {
    int number = 0, skipped = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its newline. It then ends with the text, and start moves past the
        // size, which ends the loop.
        if (end == std::string::npos) end = text.size();
        const std::string t = Trim(text.substr(start, end - start));
        start = end + 1;
        ++number;
        if (t.empty() || t[0] == '#') continue;
        const std::size_t eq = t.find('=');
        // Only the first "=" splits the line, so a value may contain more of them: "a = b=c" gives
        // key "a" and value "b=c". A line without "=" gets an empty key and is skipped just like
        // "= x".
        const std::string key = eq == std::string::npos ? std::string() : Trim(t.substr(0, eq));
        if (key.empty()) {
            // A file of junk must not flood the log: the first few lines, then a count.
            if (++skipped <= kReportedBadLines)
                engine::Log::Error(source + ":" + std::to_string(number) +
                                   ": not a \"key = value\" line; skipped");
            continue;
        }
        // A repeated key keeps its last value, and unknown keys are stored too.
        values[key] = Trim(t.substr(eq + 1));
    }
    // With 8 bad lines, 5 are logged one by one and this line reports 3 more.
    if (skipped > kReportedBadLines)
        engine::Log::Error(source + ": " + std::to_string(skipped - kReportedBadLines) +
                           " more lines that are not \"key = value\" skipped");
    KeepBuiltInForEmpty(source);
}

void GameConfig::KeepBuiltInForEmpty(const std::string& source) {
    // The constructor fills in the built-in values without reading a file, so this gives a clean
    // set to compare with.
    GameConfig builtIn;
    for (const auto& [key, fallback] : builtIn.values) {
        // The list key needs its own test: a value of "," is not empty as text, yet it holds no
        // ids.
        const bool empty = key == "interstitial_ids" ? List(key).empty() : Value(key).empty();
        if (!empty) continue;
        engine::Log::Warning(source + ": " + key + " is empty; using the built-in \"" + fallback + "\"");
        values[key] = fallback;
    }
}

std::string GameConfig::Value(const std::string& key) const {
    auto it = values.find(key);
    // A missing key and a key with an empty value look the same to the caller.
    return it == values.end() ? std::string() : it->second;
}

std::vector<std::string> GameConfig::List(const std::string& key) const {
    std::vector<std::string> out;
    std::string v = Value(key);
    std::size_t start = 0;
    // start may equal the size after a trailing comma; substr still accepts that and gives an
    // empty item, which is dropped. So "a, ,b," yields "a" and "b".
    while (start <= v.size()) {
        std::size_t comma = v.find(',', start);
        std::string item =
            Trim(v.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!item.empty()) out.push_back(item);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

} // namespace game
