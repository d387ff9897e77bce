/*
 * Turns settings entries into checksummed text lines and back. Writing escapes the key, appends
 * the value, then adds a CRC over both; reading goes the other way and checks the CRC before it
 * looks at anything else. The header line takes the same path with a reserved key. The parsers
 * report a bad line by returning false and leave their caller's outputs unchanged, apart from
 * UnescapeKey, which builds its result in place.
 */
#include "engine/settings/SettingsFileFormat.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr std::string_view kHeaderKey = "\\entries";

// Entry i is the CRC remainder of the single byte i, worked out low bit first with the reflected
// polynomial 0xEDB88320, so Crc32 can advance a byte at a time instead of a bit.
std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes an unsigned char because a plain char may be signed, and bytes from 0x80 up would then be
// negative and count as control characters.
bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// Strict decimal int: optional '-', digits only, no leading '+' or spaces, within int range.
bool ParseInt(std::string_view text, int& value) {
    // Eleven characters is the length of "-2147483648". The cap also keeps the sum below far from
    // overflowing long long, so the range check can wait until the end.
    if (text.empty() || text.size() > 11) return false;
    size_t i = 0;
    bool negative = false;
    if (text[0] == '-') {
        negative = true;
        i = 1;
        if (text.size() == 1) return false;
    }
    long long result = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        result = result * 10 + (text[i] - '0');
    }
    if (negative) result = -result;
    if (result < -2147483648LL || result > 2147483647LL) return false;
    value = static_cast<int>(result);
    return true;
}

// Fills from the last digit backwards, four bits at a time, and keeps leading zeros: 0x1A becomes
// "0000001a". CheckedBody relies on the fixed width of eight.
std::string CrcHex(std::uint32_t crc) {
    std::string hex(8, '0');
    for (int i = 7; i >= 0; --i, crc >>= 4)
        hex[static_cast<size_t>(i)] = kHexDigits[crc & 0xFu];
    return hex;
}

} // namespace

std::string SettingsFileFormat::EscapeKey(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (char ch : key) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            // Other control bytes become two hex digits, such as \x1b for 0x1B. Bytes from 0x80 up
            // are written unchanged, so UTF-8 keys stay readable.
            if (IsControl(c)) {
                out += "\\x";
                out += kHexDigits[c >> 4];
                out += kHexDigits[c & 0xF];
            } else {
                out += ch;
            }
        }
    }
    return out;
}

// On failure key holds whatever was decoded before the fault, so callers that must keep an old
// value pass a temporary, as ParseLine does.
bool SettingsFileFormat::UnescapeKey(std::string_view escaped, std::string& key) {
    key.clear();
    for (size_t i = 0; i < escaped.size(); ++i) {
        const char ch = escaped[i];
        if (IsControl(static_cast<unsigned char>(ch))) return false;
        if (ch != '\\') {
            key += ch;
            continue;
        }
        // A backslash at the very end has nothing to escape.
        if (++i >= escaped.size()) return false;
        switch (escaped[i]) {
        case '\\':
            key += '\\';
            break;
        case 't':
            key += '\t';
            break;
        case 'n':
            key += '\n';
            break;
        case 'r':
            key += '\r';
            break;
        case 'x': {
            // Here i stands on the 'x' and both digits must exist: for "\x4" the size is 3 and i
            // is 1, so i + 2 reaches the end and the key is refused.
            if (i + 2 >= escaped.size()) return false;
            const int hi = HexValue(escaped[i + 1]);
            const int lo = HexValue(escaped[i + 2]);
            if (hi < 0 || lo < 0) return false;
            key += static_cast<char>(hi * 16 + lo);
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

// Standard CRC-32, with the register inverted at the start and at the end; "123456789" gives
// 0xCBF43926.
std::uint32_t SettingsFileFormat::Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = MakeCrcTable();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string SettingsFileFormat::FormatLine(const std::string& key, int value) {
    std::string body = EscapeKey(key);
    body += '\t';
    body += std::to_string(value);
    // Taken before the second tab is added, so it covers the same bytes that CheckedBody cuts out
    // when reading.
    const std::uint32_t crc = Crc32(body);
    body += '\t';
    body += CrcHex(crc);
    return body;
}

namespace {

// The part of a line its checksum covers, when the checksum holds.
bool CheckedBody(std::string_view line, std::string_view& body) {
    // Written lines end in a hex digit, so a '\r' here can only come from changed line endings and
    // is not part of the checksum.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t lastTab = line.rfind('\t');
    // The checksum holds no tab, so the last tab is where it starts. A line with an empty key
    // still passes, since its first tab is then not its last.
    if (lastTab == std::string_view::npos || lastTab == 0) return false;
    const std::string_view crcText = line.substr(lastTab + 1);
    // Exactly eight digits fill the 32 bits; a longer text would push its leading digits out of
    // storedCrc unnoticed.
    if (crcText.size() != 8) return false;
    std::uint32_t storedCrc = 0;
    for (char c : crcText) {
        const int digit = HexValue(c);
        if (digit < 0) return false;
        storedCrc = (storedCrc << 4) | static_cast<std::uint32_t>(digit);
    }
    body = line.substr(0, lastTab);
    return SettingsFileFormat::Crc32(body) == storedCrc;
}

} // namespace

bool SettingsFileFormat::ParseLine(std::string_view line, std::string& key, int& value) {
    std::string_view body;
    if (!CheckedBody(line, body)) return false;

    // Escaped keys hold no raw tab, so the first tab of the body ends the key.
    const size_t keyTab = body.find('\t');
    if (keyTab == std::string_view::npos) return false;
    int parsed = 0;
    if (!ParseInt(body.substr(keyTab + 1), parsed)) return false;
    std::string unescaped;
    if (!UnescapeKey(body.substr(0, keyTab), unescaped)) return false;
    // The outputs are set only after every check has passed, so a rejected line leaves key and
    // value alone.
    key = std::move(unescaped);
    value = parsed;
    return true;
}

std::string SettingsFileFormat::FormatHeader(int entryCount) {
    std::string body(kHeaderKey);
    body += '\t';
    body += std::to_string(entryCount);
    const std::uint32_t crc = Crc32(body);
    body += '\t';
    body += CrcHex(crc);
    return body;
}

bool SettingsFileFormat::ParseHeader(std::string_view line, int& entryCount) {
    std::string_view body;
    if (!CheckedBody(line, body)) return false;
    // The tab must follow the reserved key directly, so a longer name with the same beginning is
    // not taken for the header. The size test comes first to keep the index in range.
    if (body.substr(0, kHeaderKey.size()) != kHeaderKey || body.size() <= kHeaderKey.size() ||
        body[kHeaderKey.size()] != '\t')
        return false;
    int count = 0;
    // A negative count is refused; in SettingsContent, -1 already means that there was no header.
    if (!ParseInt(body.substr(kHeaderKey.size() + 1), count) || count < 0) return false;
    entryCount = count;
    return true;
}

// The map iterates in key order, so equal settings always produce identical text.
std::string SettingsFileFormat::Serialize(const std::map<std::string, int>& entries) {
    std::string out = FormatHeader(static_cast<int>(entries.size()));
    out += '\n';
    for (const auto& [key, value] : entries) {
        out += FormatLine(key, value);
        out += '\n';
    }
    return out;
}

} // namespace engine
