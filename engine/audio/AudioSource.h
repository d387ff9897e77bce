#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"

namespace engine {

// An audio channel on an object: one clip of its own (Play/Stop/Pause), plus any number of
// overlapping one-shots. Volume and mute apply at once to everything it is playing.
// Disabling, hiding or destroying it stops its voices; with `playOnAwake` it starts its clip
// each time it is enabled. Without an installed backend it is silent and never fails.
class AudioSource : public Behaviour {
  public:
    AudioSource() = default;
    AudioSource(const AudioSource& other); // settings only; a clone plays voices of its own
    ~AudioSource() override;

    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = true;

    float volume() const { return volumeLevel; }
    // Clamped to 0..1; a NaN is refused with a warning.
    void SetVolume(float value);
    bool mute() const { return muted; }
    void SetMute(bool value);

    // Starts `clip` from the beginning, replacing what this source's own voice was playing.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `oneShotClip` once at volume × `volumeScale`, overlapping anything already playing.
    void PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale = 1);
    // The clip or a one-shot is sounding (a paused clip is not).
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    // The installed backend, if the voices held here were started on it.
    AudioBackend* OwnBackend() const;
    // Lets go of voices from another backend and of one-shots that have ended.
    void Forget();
    float Level(float scale) const;
    void ApplyLevels();

    float volumeLevel = 1;
    bool muted = false;
    bool paused = false;
    VoiceId voice = 0;
    std::vector<OneShot> oneShots;
    std::uint64_t generation = 0; // Audio::backendGeneration() when the voices were started
};

} // namespace engine
