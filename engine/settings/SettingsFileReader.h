#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// What a settings file held, and what was wrong with it.
struct SettingsContent {
    std::map<std::string, int> entries;
    int damagedLines = 0;     // lines that could not be read (each costs at most its own entry)
    int missingLines = 0;     // entry lines the header promises that are not there: the file was cut
    int surplusEntries = 0;   // readable entries beyond what the header promises
    bool empty = false;       // no bytes at all: the game never writes that, so the file was cut
    int declaredEntries = -1; // from the header; -1 for a file written before it had one

    bool Damaged() const { return damagedLines > 0 || missingLines > 0 || surplusEntries > 0 || empty; }
};

// Reads a settings file from bytes handed in pieces of any size, keeping at most one line in
// memory; a line longer than kMaxLineBytes cannot be ours and is counted without being kept.
class SettingsFileReader {
  public:
    static constexpr std::size_t kMaxLineBytes = 64 * 1024;

    void Feed(std::string_view bytes);
    // Whatever of the file is left unread (a read error, past a size limit) counts as one damaged line.
    void GiveUp();
    SettingsContent Finish();

    // The whole file at once.
    static SettingsContent Parse(std::string_view bytes);

  private:
    void FinishLine();

    SettingsContent content;
    std::string line;
    bool lineTooLong = false;
    bool lineStarted = false;
    bool anyBytes = false;
    bool gaveUp = false;
    int lines = 0;      // every line finished so far, the header included
    int entryLines = 0; // lines after the header, readable or not
};

} // namespace engine
