#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class NetworkOverride { Auto, Online, Offline };

// Everything the command line can say. The app keeps one for the whole run and hands it to
// the game's registration, so the game's test ad network can read its mode without knowing
// where it came from.
struct AppOptions {
    bool headless = false;
    std::string scriptPath;
    std::string dataDir;
    std::string logFile;
    bool hasSeed = false;
    std::uint64_t seed = 0;
    int width = 1280;
    int height = 720;
    std::string firstScene;
    std::string dumpStatePath;
    double maxSeconds = 0; // 0: no limit
    std::string adsMode = "normal";
    double adSeconds = 2;
    NetworkOverride network = NetworkOverride::Auto;
    std::string demoDir;
    std::string analyticsFile; // empty: analytics.jsonl in the data folder
    std::string language;      // empty: the device's (see LanguageChoice)
    // Every frame is drawn and the time between presented frames is kept (written by
    // --dump-state).
    bool profileFrames = false;
    // A script runs on the real clock, held near 60 frames a second, and takes in art as the
    // workers finish it, as a window does; not repeatable to the pixel.
    bool paced = false;
    bool showHelp = false;
    bool showVersion = false;

    // A script runs at the fixed step, windowed or not, so two runs of it see the same frames
    // (unless it is paced).
    bool FixedStep() const { return (headless || !scriptPath.empty()) && !paced; }
};

struct ParsedOptions {
    AppOptions options;
    std::string error; // empty when the command line was understood
};

// Never throws: an unknown flag, a missing value or a bad number comes back as `error`.
ParsedOptions ParseAppOptions(const std::vector<std::string>& args);
const char* AppUsage();

} // namespace platform
