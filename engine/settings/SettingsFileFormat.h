#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The stored-settings file is text, one entry a line: key<TAB>value<TAB>crc32hex.
// Each line carries its own checksum so that one damaged line costs only its own entry.
// Keys are escaped (\\ \t \n \r \xHH) so any byte sequence round-trips; the checksum covers
// "escapedKey<TAB>value" exactly as written.
// The first line, "\entries<TAB>count<TAB>crc32hex", says how many entry lines follow, so a file cut
// exactly at a line end still shows as cut. No key escapes to "\entries" ("\e" is no escape).
// Files written before that line existed have none and are read as they are.
class SettingsFileFormat {
  public:
    static std::string EscapeKey(std::string_view key);
    // False for a malformed escape or a raw control byte.
    static bool UnescapeKey(std::string_view escaped, std::string& key);
    static std::uint32_t Crc32(std::string_view bytes);

    // The line without its newline.
    static std::string FormatLine(const std::string& key, int value);
    // A trailing '\r' is tolerated; anything else that is off rejects the whole line.
    static bool ParseLine(std::string_view line, std::string& key, int& value);
    static std::string FormatHeader(int entryCount);
    static bool ParseHeader(std::string_view line, int& entryCount);
    // The header line, then one line per entry, each ending in a newline.
    static std::string Serialize(const std::map<std::string, int>& entries);
};

} // namespace engine
