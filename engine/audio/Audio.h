#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

class AudioBackend;

// The backend that audio sources of the running engine play through. The app installs the
// platform mixer; tests install a RecordingAudioBackend. With none, sources are silent.
class Audio {
  public:
    // The engine owns the backend from now on; the typed form gives it back to the caller.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    static void SetBackend(std::nullptr_t) { SetBackend(std::unique_ptr<AudioBackend>()); }
    template <class T> static T& SetBackend(std::unique_ptr<T> backend) {
        T& installed = *backend;
        SetBackend(std::unique_ptr<AudioBackend>(std::move(backend)));
        return installed;
    }
    static AudioBackend* backend();
    // Changes with every SetBackend, so a source never stops a voice number in a backend
    // that did not give it out.
    static std::uint64_t backendGeneration();
};

} // namespace engine
