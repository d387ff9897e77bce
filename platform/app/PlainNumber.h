#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Numbers as a person types them on a command line or in a script: digits, an optional fraction
// and exponent. No sign, no blanks, no hex, no "inf" or "nan": whatever the C library would
// quietly accept beyond that is refused, so " 5" or "+100" never passes for a number.
class PlainNumber {
  public:
    // "5", "0.25", ".5", "1e3"; finite.
    static bool ParseDecimal(const std::string& text, double& out);
    // Digits only, within 64 bits.
    static bool ParseWhole(const std::string& text, std::uint64_t& out);
};

} // namespace platform
