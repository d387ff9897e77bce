#include "engine/audio/Audio.h"

#include "engine/audio/AudioBackend.h"

namespace engine {
namespace {
AudioBackend* current = nullptr;
std::uint64_t generation = 1;
} // namespace

void Audio::SetBackend(AudioBackend* b) {
    current = b;
    ++generation;
}

AudioBackend* Audio::backend() {
    return current;
}
std::uint64_t Audio::backendGeneration() {
    return generation;
}

} // namespace engine
