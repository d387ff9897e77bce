// The stored-settings reader on any bytes, and the writer's output read back.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/settings/SettingsFileFormat.h"
#include "engine/settings/SettingsFileReader.h"

using engine::SettingsContent;
using engine::SettingsFileFormat;
using engine::SettingsFileReader;

namespace {

bool Same(const SettingsContent& a, const SettingsContent& b) {
    return a.entries == b.entries && a.damagedLines == b.damagedLines && a.missingLines == b.missingLines &&
           a.surplusEntries == b.surplusEntries && a.empty == b.empty &&
           a.declaredEntries == b.declaredEntries;
}

void CheckWrittenReadsBack(const std::map<std::string, int>& entries) {
    const SettingsContent back = SettingsFileReader::Parse(SettingsFileFormat::Serialize(entries));
    FUZZ_CHECK(back.entries == entries);
    FUZZ_CHECK(!back.Damaged());
    FUZZ_CHECK(back.declaredEntries == int(entries.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Whatever the file holds, the reader gives the same answer however the reads split it.
    const SettingsContent whole = SettingsFileReader::Parse(bytes);
    const std::size_t split = size == 0 ? 0 : data[0] % (size + 1);
    SettingsFileReader pieces;
    pieces.Feed(bytes.substr(0, split));
    pieces.Feed(bytes.substr(split));
    FUZZ_CHECK(Same(whole, pieces.Finish()));
    FUZZ_CHECK(whole.damagedLines >= 0 && whole.missingLines >= 0 && whole.surplusEntries >= 0);
    FUZZ_CHECK(whole.empty == (size == 0));
    FUZZ_CHECK(whole.entries.size() <= size / 11 + 1); // the shortest entry line is 11 bytes

    // What survived is written whole and reads back clean.
    CheckWrittenReadsBack(whole.entries);

    // Keys of any bytes (split at 0xFF) with values from the bytes around them round-trip too.
    std::map<std::string, int> made;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i < size && data[i] != 0xFF) continue;
        const std::string key(bytes.substr(start, i - start));
        int value = int(std::uint32_t(key.size()) * 2654435761u);
        if (i + 4 < size)
            value = int(std::uint32_t(data[i + 1]) << 24 | std::uint32_t(data[i + 2]) << 16 |
                        std::uint32_t(data[i + 3]) << 8 | data[i + 4]);
        made[key] = value;
        std::string parsedKey;
        int parsedValue = 0;
        FUZZ_CHECK(SettingsFileFormat::ParseLine(SettingsFileFormat::FormatLine(key, value), parsedKey,
                                                 parsedValue));
        FUZZ_CHECK(parsedKey == key && parsedValue == value);
        start = i + 1;
    }
    CheckWrittenReadsBack(made);
    return 0;
}
