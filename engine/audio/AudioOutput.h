#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/CurrentInstance.h"

namespace engine {

// The sound output of one engine (read through `Audio`): the installed backend, owned, and a
// count that changes with every install.
class AudioOutput : public CurrentInstance<AudioOutput> {
  public:
    static constexpr const char* kWhat = "Audio used while no engine runs";

    std::unique_ptr<AudioBackend> backend;
    std::uint64_t generation = 1;
};

} // namespace engine
