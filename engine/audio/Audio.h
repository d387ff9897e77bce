#pragma once
#include <cstdint>

namespace engine {

class AudioBackend;

// The backend that audio sources play through. The app installs the platform mixer; tests
// install a RecordingAudioBackend. With none, sources are silent.
class Audio {
  public:
    // Not owned. A backend that is destroyed while installed uninstalls itself.
    static void SetBackend(AudioBackend* backend);
    static AudioBackend* backend();
    // Changes with every SetBackend, so a source never stops a voice number in a backend
    // that did not give it out.
    static std::uint64_t backendGeneration();
};

} // namespace engine
