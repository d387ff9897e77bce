/*
 * Judges a link by its length, its characters and its opening scheme, in that order; the first
 * check that fails supplies the reason. The store scheme is shared static state that RefusalReason
 * and AllowedSchemes read. SetStoreScheme replaces it only with a validated, lowercase value,
 * which the prefix comparison relies on. ForLog turns arbitrary text into printable ASCII for the
 * warnings.
 */
#include "engine/services/LinkPolicy.h"

#include "engine/core/Log.h"

#include <cstring>

namespace engine {

std::string LinkPolicy::storeScheme = LinkPolicy::kDefaultStoreScheme;

namespace {

// ASCII only: the C library's classes follow the locale.
bool IsAlpha(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool IsAlnum(unsigned char c) {
    return IsAlpha(c) || IsDigit(c);
}
bool IsHex(char c) {
    const auto u = static_cast<unsigned char>(c);
    return IsDigit(u) || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// Unreserved and reserved URL characters, less the ones a shell or a quoted command line would
// treat as syntax: ! $ ' ( ) * ; and everything URLs never allow unencoded (" < > \ ^ ` { | }).
bool IsLinkCharacter(unsigned char c) {
    if (IsAlnum(c)) return true;
    // strchr also finds the closing NUL of the list, so a zero byte would pass without the second
    // test.
    return std::strchr("-._~:/?#[]@&=+,%", c) != nullptr && c != '\0';
}

std::string Lower(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

std::string Describe(unsigned char c) {
    static const char* hex = "0123456789abcdef";
    if (c == ' ') return "a space";
    // The high and the low four bits each pick a hex digit, so a newline (0x0A) reads as \x0a.
    if (c < 0x20 || c == 0x7F) return std::string("a control character \\x") + hex[c >> 4] + hex[c & 0xF];
    if (c >= 0x80) return "a non-ASCII byte (percent-encode it)";
    return std::string("the character '") + static_cast<char>(c) + "'";
}

} // namespace

std::string LinkPolicy::RefusalReason(const std::string& url) {
    if (url.empty()) return "empty link";
    if (url.size() > kMaxLinkBytes) return "longer than " + std::to_string(kMaxLinkBytes) + " bytes";
    for (size_t i = 0; i < url.size(); ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        if (!IsLinkCharacter(c)) return "contains " + Describe(c);
        // Both digits must lie inside the string: a link ending in "%4" is refused, and the length
        // test comes first so that the reads stay in range.
        if (c == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2])))
            return "contains a '%' that is not followed by two hex digits";
    }
    for (const char* web : {"http://", "https://"}) {
        if (!StartsWithNoCase(url, web)) continue;
        const std::string rest = url.substr(std::strlen(web));
        if (rest.empty() || std::strchr("/?#", rest[0]) != nullptr)
            return "no host after " + std::string(web);
        return {};
    }
    if (StartsWithNoCase(url, storeScheme)) {
        if (url.size() == storeScheme.size()) return "nothing after " + storeScheme;
        return {};
    }
    std::string allowed;
    for (const std::string& scheme : AllowedSchemes())
        allowed += (allowed.empty() ? "" : ", ") + scheme;
    return "scheme not allowed (only " + allowed + ")";
}

bool LinkPolicy::SetStoreScheme(const std::string& scheme) {
    const std::string lower = Lower(scheme);
    const size_t colon = lower.find(':');
    // colon > 0 means there is at least one character before the colon, and the first must be a
    // letter.
    bool valid = colon != std::string::npos && colon > 0 && IsAlpha(static_cast<unsigned char>(lower[0]));
    for (size_t i = 0; valid && i < colon; ++i) {
        const auto c = static_cast<unsigned char>(lower[i]);
        valid = IsAlnum(c) || c == '+' || c == '-' || c == '.';
    }
    if (valid) {
        const std::string tail = lower.substr(colon);
        valid = tail == ":" || tail == "://";
    }
    const std::string name = valid ? lower.substr(0, colon) : std::string();
    for (const char* unsafe : {"javascript", "vbscript", "data", "file", "blob", "about"})
        if (name == unsafe) valid = false;
    if (!valid) {
        Log::Warning("LinkPolicy: refused store scheme \"" + ForLog(scheme) + "\"; keeping " + storeScheme);
        return false;
    }
    storeScheme = lower;
    return true;
}

std::string LinkPolicy::ForLog(const std::string& text) {
    static const char* hex = "0123456789abcdef";
    // Counts bytes of the input. An escaped byte takes four characters, so the result can reach
    // 800 plus the dots.
    constexpr size_t kShown = 200;
    std::string out;
    for (size_t i = 0; i < text.size() && i < kShown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The backslash is escaped too; otherwise a literal "\x0a" in the text would look the same
        // as an escaped newline.
        if (c < 0x20 || c >= 0x7F || c == '\\') {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > kShown) out += "...";
    return out;
}

// Built on each call, so it follows a changed store scheme.
std::vector<std::string> LinkPolicy::AllowedSchemes() {
    return {"http://", "https://", storeScheme};
}

} // namespace engine
