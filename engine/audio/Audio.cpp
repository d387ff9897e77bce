#include "engine/audio/Audio.h"

#include "engine/audio/AudioOutput.h"

namespace engine {

void Audio::SetBackend(std::unique_ptr<AudioBackend> b) {
    AudioOutput& out = AudioOutput::Current();
    out.backend = std::move(b);
    ++out.generation;
}

// A source that outlives every engine (kept outside a scene) is silent, as with no backend.
AudioBackend* Audio::backend() {
    AudioOutput* out = AudioOutput::Find();
    return out ? out->backend.get() : nullptr;
}
std::uint64_t Audio::backendGeneration() {
    AudioOutput* out = AudioOutput::Find();
    return out ? out->generation : 0;
}

} // namespace engine
