#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// The one exception type of the engine: a checked lookup that failed (an index outside
// a list, an unknown name, a destroyed object). Every callback boundary catches it,
// logs an error and ends that step; the game goes on.
class EngineException : public std::runtime_error {
  public:
    explicit EngineException(const std::string& what) : std::runtime_error(what) {}
};

} // namespace engine
