/*
 * Cuts the fed bytes at newlines, parses each finished line as the header or an entry, and tallies
 * damage. Feed may be called repeatedly, GiveUp ends reading early, and Finish handles the last
 * line, compares the tallies with the header's count and resets the reader for another file.
 */
#include "engine/settings/SettingsFileReader.h"

#include "engine/settings/SettingsFileFormat.h"

#include <algorithm>
#include <cstring>

namespace engine {

void SettingsFileReader::Feed(std::string_view bytes) {
    if (gaveUp) return;
    anyBytes = anyBytes || !bytes.empty();
    const char* at = bytes.data();
    const char* end = at + bytes.size();
    while (at < end) {
        const char* newline = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
        const char* stop = newline ? newline : end;
        const size_t length = static_cast<size_t>(stop - at);
        lineStarted = lineStarted || length > 0;
        // With 65000 bytes held and 1000 arriving, room is 536: those are kept, the rest is
        // dropped and the line is marked too long. Later pieces of it find no room at all.
        const size_t room = kMaxLineBytes - std::min(line.size(), kMaxLineBytes);
        line.append(at, std::min(length, room));
        if (length > room) lineTooLong = true;
        if (newline) FinishLine();
        at = newline ? newline + 1 : end;
    }
}

void SettingsFileReader::GiveUp() {
    // A second call changes nothing, so the unread rest is counted once.
    if (gaveUp) return;
    gaveUp = true;
    // The unfinished line goes with the rest of the unread file, as one.
    line.clear();
    lineTooLong = false;
    lineStarted = false;
    ++content.damagedLines;
    ++entryLines;
}

void SettingsFileReader::FinishLine() {
    int declared = 0;
    // Only the first line can be the header. If it is damaged it counts as a damaged entry line,
    // declaredEntries stays -1 and Finish compares nothing.
    if (lines++ == 0 && !lineTooLong && SettingsFileFormat::ParseHeader(line, declared)) {
        content.declaredEntries = declared;
    } else {
        ++entryLines;
        std::string key;
        int value = 0;
        // A repeated key keeps its last value, though each of its lines is counted.
        if (!lineTooLong && SettingsFileFormat::ParseLine(line, key, value))
            content.entries[key] = value;
        else
            ++content.damagedLines;
    }
    line.clear();
    lineTooLong = false;
    lineStarted = false;
}

SettingsContent SettingsFileReader::Finish() {
    // A last line without its newline is kept if it still checks out.
    if (lineStarted) FinishLine();
    content.empty = !anyBytes;
    if (content.declaredEntries >= 0) {
        // With 5 declared and 3 lines found, 2 are missing. With 2 declared and 4 found, one of
        // them damaged, 3 are readable and 1 is surplus.
        content.missingLines = std::max(0, content.declaredEntries - entryLines);
        // Surplus lines that are damaged are already counted as such.
        const int readable = entryLines - content.damagedLines;
        content.surplusEntries = std::max(0, readable - content.declaredEntries);
    }
    SettingsContent out = std::move(content);
    *this = SettingsFileReader();
    return out;
}

SettingsContent SettingsFileReader::Parse(std::string_view bytes) {
    SettingsFileReader reader;
    reader.Feed(bytes);
    return reader.Finish();
}

} // namespace engine
