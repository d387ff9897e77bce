#include "engine/audio/AudioBackend.h"

namespace engine {

AudioBackend::~AudioBackend() = default;

} // namespace engine
