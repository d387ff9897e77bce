/*
 * Checks the text against a strict grammar first and only then lets the C library convert it. The
 * output is written on success alone, so a caller's default survives a refusal.
 */
#include "platform/app/PlainNumber.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// digits [. digits] [e [+-] digits], with a digit on at least one side of the point.
bool IsPlainDecimal(const std::string& s) {
    std::size_t i = 0, digits = 0;
    while (i < s.size() && IsDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i]))
            ++i, ++digits;
    }
    // Accepts "5." and ".5" but refuses a lone "." and empty text.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exponent = 0;
        while (i < s.size() && IsDigit(s[i]))
            ++i, ++exponent;
        if (exponent == 0) return false;
    }
    return i == s.size();
}

} // namespace

bool PlainNumber::ParseDecimal(const std::string& text, double& out) {
    if (!IsPlainDecimal(text)) return false;
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The grammar does not bound the size, so "1e999" passes it and is caught here by the range
    // error.
    if (errno != 0 || *end != '\0' || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool PlainNumber::ParseWhole(const std::string& text, std::uint64_t& out) {
    // The largest 64-bit value, 18446744073709551615, has 20 digits. Longer text is refused even
    // when it is only leading zeros; a 20-digit number that is too big sets errno below.
    if (text.empty() || text.size() > 20) return false;
    for (char c : text)
        if (!IsDigit(c)) return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = value;
    return true;
}

} // namespace platform
