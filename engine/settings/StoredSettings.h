#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {

// Integers under string keys, kept between runs in one file of the data folder.
// Every change is written through at once (atomically), so a kill at any moment loses at most
// the change in flight. Until Open is called (and after Close) the values live in memory only,
// which is what tests of game logic use. Main thread only, like the rest of the game.
class StoredSettings {
  public:
    // Loads the file; call once at start-up. Never throws: a damaged file is copied aside, the
    // readable entries are kept and a clean file is written; a path that cannot be used at all
    // leaves the settings in memory.
    static void Open(const std::string& filePath);
    // Forgets every value and the file; later changes stay in memory.
    static void Close();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Sorted, for the app's state dump.
    static std::vector<std::string> Keys();

    // The file in use; empty when in memory only.
    static const std::string& FilePath();

  private:
    static void Save();

    static std::map<std::string, int> values;
    static std::string filePath;
    static bool writeFailing;
};

} // namespace engine
