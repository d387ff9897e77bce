#pragma once
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Names one sounding clip in a backend; 0 names none.
using VoiceId = std::uint64_t;

// Where audio sources play: the mixer of the platform, or a recording one in tests and
// headless runs. Volumes are 0..1 and already include the source's mute and one-shot scale.
// The source's object name goes along for logs and recordings.
class AudioBackend {
  public:
    virtual ~AudioBackend();

    // A source's own voice; `loop` repeats the clip until it is stopped. 0 when it cannot play.
    virtual VoiceId PlayVoice(const AudioClipPtr& clip, float volume, bool loop,
                              const std::string& source) = 0;
    // A voice that sounds once, on top of whatever its source already plays.
    virtual VoiceId PlayOneShot(const AudioClipPtr& clip, float volume, const std::string& source) = 0;
    // Unknown or finished voices are ignored by all of these.
    virtual void StopVoice(VoiceId voice) = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    virtual void SetVoicePaused(VoiceId voice, bool paused) = 0;
    // Not stopped and, unless looping, not yet played to the end (a paused voice is still on).
    virtual bool IsVoicePlaying(VoiceId voice) const = 0;
};

} // namespace engine
