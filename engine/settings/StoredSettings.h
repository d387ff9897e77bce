#pragma once
#include <string>
#include <vector>

#include "engine/settings/SettingsStore.h"

namespace engine {

// Integers under string keys, kept between runs in one file of the data folder; they belong to
// the running engine. Every change is written through at once (atomically), so a kill at any
// moment loses at most the change in flight. Until Open is called (and after Close) the values
// live in memory only, which is what tests of game logic use. Main thread only, like the rest
// of the game.
class StoredSettings {
  public:
    // Loads the file; call once at start-up. Never throws: a damaged file is copied aside, the
    // readable entries are kept and a clean file is written; a path that cannot be used at all
    // leaves the settings in memory.
    static void Open(const std::string& filePath) { Store().Open(filePath); }
    // Forgets every value and the file; later changes stay in memory.
    static void Close() { Store().Close(); }

    static int GetInt(const std::string& key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // Sorted, for the app's state dump.
    static std::vector<std::string> Keys() { return Store().Keys(); }

    // The file in use; empty when in memory only.
    static const std::string& FilePath() { return Store().FilePath(); }

  private:
    static SettingsStore& Store() { return SettingsStore::Current(); }
};

} // namespace engine
