/*
 * Turns the words of a script line into bounded numbers and reports a bad one as a sentence
 * instead of throwing. Each parser writes its output after the tests have passed, so a rejected
 * word leaves the caller's value alone. Check runs the same parsers over a command before the
 * script starts, and ScriptDriver runs them again to get the values.
 */
#include "platform/driver/DriverNumbers.h"

#include <cmath>

#include "platform/app/PlainNumber.h"

namespace platform {
namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace

std::string DriverNumbers::Seconds(const std::string& text, const char* what, double& out) {
    double value = 0;
    if (!PlainNumber::ParseDecimal(text, value) || value > kMaxSeconds)
        return std::string(what) + " wants seconds from 0 to " + std::to_string(int(kMaxSeconds)) + ", not " +
               Quoted(text);
    out = value;
    return {};
}

// The range test comes before the cast, so int(value) cannot overflow. With minimum 1, "2.5" fails
// because its floor is 2, and "0" fails as too small.
std::string DriverNumbers::Frames(const std::string& text, int minimum, int& out) {
    double value = 0;
    if (!PlainNumber::ParseDecimal(text, value) || value != std::floor(value) || value < minimum ||
        value > kMaxFrames)
        return "a frame count is a whole number from " + std::to_string(minimum) + " to " +
               std::to_string(kMaxFrames) + ", not " + Quoted(text);
    out = int(value);
    return {};
}

std::string DriverNumbers::Fraction(const std::string& text, double& out) {
    double value = 0;
    if (!PlainNumber::ParseDecimal(text, value) || value > 1)
        return "a screen fraction runs from 0 to 1, not " + Quoted(text);
    out = value;
    return {};
}

// The parsed values are thrown away here; the reason is what counts. Commands without numeric
// arguments match no branch and pass.
std::string DriverNumbers::Check(const DriverCommand& c) {
    const auto& a = c.args;
    const std::string& n = c.name;
    double seconds = 0, fraction = 0;
    int frames = 0;
    std::string reason;
    // Reads up to two words from `from` on and stops at the first bad one, so its reason is not
    // overwritten.
    const auto fractions = [&](std::size_t from) {
        for (std::size_t i = from; i < from + 2 && i < a.size() && reason.empty(); ++i)
            reason = Fraction(a[i], fraction);
    };
    const auto optionalFrames = [&](std::size_t index) {
        if (a.size() > index) reason = Frames(a[index], 1, frames);
    };
    if (n == "wait" && !a.empty()) reason = Seconds(a[0], "wait", seconds);
    if (n == "wait-frames" && !a.empty()) reason = Frames(a[0], 0, frames);
    if ((n == "wait-until" || n == "wait-scene") && a.size() > 1)
        reason = Seconds(a[1], "a timeout", seconds);
    if (n == "tap-at" || n == "press-at") fractions(0);
    if (n == "move") optionalFrames(1);
    if (n == "move-at") {
        fractions(0);
        // optionalFrames assigns `reason` outright, so running it after a bad fraction could erase
        // that error.
        if (reason.empty()) optionalFrames(2);
    }
    if (n == "drag") optionalFrames(2);
    return reason;
}

} // namespace platform
