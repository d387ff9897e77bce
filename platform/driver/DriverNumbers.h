#pragma once
#include <string>

#include "platform/driver/DriverScript.h"

namespace platform {

// The numbers of a driver script, each held to the range it can sensibly take, so a typo such as
// "wait-frames 1e10" is an error on its line instead of a count that overflows.
class DriverNumbers {
  public:
    static constexpr double kMaxSeconds = 3600;
    static constexpr int kMaxFrames = 216000; // an hour at 60 frames a second

    // Each returns the reason when `text` is not such a number (empty when it is).
    static std::string Seconds(const std::string& text, const char* what, double& out);
    static std::string Frames(const std::string& text, int minimum, int& out);
    static std::string Fraction(const std::string& text, double& out);

    // Every number argument of the command; empty when they are all fine.
    static std::string Check(const DriverCommand& command);
};

} // namespace platform
