/*
 * Compares the dying backend with the installed one, uninstalling on a match.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/Audio.h"

namespace engine {

AudioBackend::~AudioBackend() {
    if (Audio::backend() == this) Audio::SetBackend(nullptr);
}

} // namespace engine
