#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using StateValue = std::variant<bool, long long, double, std::string, std::vector<std::string>>;

// The JSON written by --dump-state: the active scene, the frame count, the stored settings,
// and the fields the game registers by name (its global state), read at the moment of the dump.
class StateDump {
  public:
    using Getter = std::function<StateValue()>;

    // A later field with the same name replaces the earlier one.
    void AddField(const std::string& name, Getter getter);
    // A getter of a whole JSON object (such as the game's global state) whose members become
    // top-level fields of the dump. Text that is not an object is left out with an error line.
    void AddMembers(const std::string& what, std::function<std::string()> objectJson);
    std::string ToJson() const;
    // False (and an error line in the log) when the file cannot be written.
    bool WriteFile(const std::string& path) const;

  private:
    std::vector<std::pair<std::string, Getter>> fields;
    std::vector<std::pair<std::string, std::function<std::string()>>> members;
};

} // namespace platform
