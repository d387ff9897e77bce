/*
 * Turns the command line into an AppOptions by walking the arguments once, left to right. Options
 * that take a value fetch it through one shared lambda, and numbers go through PlainNumber, so
 * signs and blanks are refused everywhere. The first problem fills in the error text and ends the
 * walk, leaving the options read so far in the result; a caller therefore has to look at the error
 * before using them.
 */
#include "platform/app/AppOptions.h"

#include "platform/app/PlainNumber.h"

#include "engine/locale/LocaleMatch.h"
#include "engine/locale/Localization.h"

namespace platform {
namespace {

// Splits at the first 'x' and writes w and h only when both sides pass, so a refused size leaves
// the caller's values alone. "1280x720" gives 1280 and 720; "1x2x3" fails because "2x3" is not all
// digits.
bool ParseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    std::uint64_t a = 0, b = 0;
    if (!PlainNumber::ParseWhole(s.substr(0, x), a) || !PlainNumber::ParseWhole(s.substr(x + 1), b))
        return false;
    // Checked while the values are still 64 bits wide, so the casts to int below cannot cut a huge
    // number down to one that looks valid.
    if (a < 16 || b < 16 || a > 8192 || b > 8192) return false;
    w = int(a);
    h = int(b);
    return true;
}

} // namespace

// The defaults, ad modes and languages are spelled out by hand here. The defaults live in
// AppOptions and the accepted values in ParseAppOptions, so a change there needs the same change
// in this text.
const char* AppUsage() {
    return "usage: petal-salon [options]\n"
           "  --headless            draw off screen at a fixed 1/60 s step, no display or audio device\n"
           "  --script FILE         run driver commands from FILE (see scripts/)\n"
           "  --demo-dir DIR        headless without a script: play every scripts/*.txt, screenshots into "
           "DIR\n"
           "  --data-dir DIR        data folder (default: the platform's per-user folder)\n"
           "  --log FILE            append the developer log to FILE\n"
           "  --seed N              seed of the game's random numbers\n"
           "  --size WxH            window or off-screen size in pixels (default 1280x720)\n"
           "  --scene NAME          start in that scene instead of the first one\n"
           "  --dump-state FILE     write the game's state as JSON at exit\n"
           "  --max-seconds N       stop a run after N seconds of game-loop time\n"
           "  --ads MODE            test ad network: normal, nofill, fail-show, slow\n"
           "  --ad-seconds S        headless: an open ad closes itself after S seconds (default 2)\n"
           "  --online | --offline  override the network check\n"
           "  --analytics FILE      append analytics events to FILE (default: analytics.jsonl in the data\n"
           "                        folder)\n"
           "  --lang CODE           speak that language: en, es, fr, de, it, pt-BR, ru, tr (default: the\n"
           "                        device's)\n"
           "  --profile-frames      draw every frame; times between frames and memory per scene go\n"
           "                        into --dump-state\n"
           "  --paced               a script runs on the real clock at up to 60 frames a second and\n"
           "                        draws what the art workers have made, as a window does\n"
           "  --version, --help\n";
}

ParsedOptions ParseAppOptions(const std::vector<std::string>& args) {
    ParsedOptions r;
    AppOptions& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the value after the current option. It captures i by reference and moves it onto
        // the value, so the loop's own ++i then lands on the next option. On failure it sets the
        // error and leaves i and the output as they were.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            // An empty name would quietly mean something else (no script: the whole demo).
            if (args[i + 1].empty()) {
                r.error = a + " needs a value, not an empty one";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--profile-frames")
            o.profileFrames = true;
        else if (a == "--paced")
            o.paced = true;
        else if (a == "--online")
            o.network = NetworkOverride::Online;
        else if (a == "--offline")
            o.network = NetworkOverride::Offline;
        else if (a == "--help" || a == "-h")
            o.showHelp = true;
        else if (a == "--version")
            o.showVersion = true;
        else if (a == "--script") {
            // The break leaves the whole argument loop; value() has already set the error by then.
            // The other options with a value rely on the same pattern.
            if (!value(o.scriptPath)) break;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) break;
        } else if (a == "--log") {
            if (!value(o.logFile)) break;
        } else if (a == "--scene") {
            if (!value(o.firstScene)) break;
        } else if (a == "--dump-state") {
            if (!value(o.dumpStatePath)) break;
        } else if (a == "--analytics") {
            if (!value(o.analyticsFile)) break;
        } else if (a == "--demo-dir") {
            if (!value(o.demoDir)) break;
        } else if (a == "--seed") {
            if (!value(v)) break;
            if (!PlainNumber::ParseWhole(v, o.seed)) {
                r.error = "--seed wants a whole number, not \"" + v + "\"";
                break;
            }
            // Tells "--seed 0" apart from no seed at all, since the seed field is 0 in both cases.
            o.hasSeed = true;
        } else if (a == "--size") {
            if (!value(v)) break;
            if (!ParseSize(v, o.width, o.height)) {
                r.error = "--size wants WxH with each side 16..8192, not \"" + v + "\"";
                break;
            }
        } else if (a == "--max-seconds") {
            if (!value(v)) break;
            // Zero is refused because a maxSeconds of 0 already means no limit.
            if (!PlainNumber::ParseDecimal(v, o.maxSeconds) || o.maxSeconds <= 0) {
                r.error = "--max-seconds wants a positive number, not \"" + v + "\"";
                break;
            }
        } else if (a == "--ad-seconds") {
            if (!value(v)) break;
            // Unlike --max-seconds, zero is accepted. "-1" already fails in ParseDecimal, whose
            // grammar has no sign.
            if (!PlainNumber::ParseDecimal(v, o.adSeconds) || o.adSeconds < 0) {
                r.error = "--ad-seconds wants a number >= 0, not \"" + v + "\"";
                break;
            }
        } else if (a == "--lang") {
            if (!value(v)) break;
            // Keeps the code that MatchLanguage returns rather than the text as typed. An empty
            // result means no match, and it must become an error here because an empty language
            // otherwise stands for the device's own.
            o.language = engine::MatchLanguage({v}, engine::Localization::Languages());
            if (o.language.empty()) {
                r.error = "--lang wants one of en, es, fr, de, it, pt-BR, ru, tr, not \"" + v + "\"";
                break;
            }
        } else if (a == "--ads") {
            if (!value(v)) break;
            // The mode stays text in AppOptions. These four words have to match the ones
            // ParseTestAdMode accepts.
            if (v != "normal" && v != "nofill" && v != "fail-show" && v != "slow") {
                r.error = "--ads wants normal, nofill, fail-show or slow, not \"" + v + "\"";
                break;
            }
            o.adsMode = v;
        } else {
            // Bare words end up here too, as there are no positional arguments.
            r.error = "unknown option \"" + a + "\"";
            break;
        }
    }
    // A repeated option keeps its last value: "--seed 5 --seed 7" gives 7, and the later of
    // --online and --offline wins. --help does not stop the walk, so showHelp and an error can
    // come back together.
    return r;
}

} // namespace platform
