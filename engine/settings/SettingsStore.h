#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/CurrentInstance.h"

namespace engine {

// The stored settings of one engine (see StoredSettings, the facade the game uses): integers
// under string keys, written through to one file at every change.
class SettingsStore : public CurrentInstance<SettingsStore> {
  public:
    static constexpr const char* kWhat = "StoredSettings used while no engine runs";

    void Open(const std::string& filePath);
    void Close();

    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    std::vector<std::string> Keys() const;
    const std::string& FilePath() const;

  private:
    void Save();

    std::map<std::string, int> values;
    std::string filePath;
    bool writeFailing = false;
};

} // namespace engine
