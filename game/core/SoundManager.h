#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace game {

// The sound service of a scene: an effect channel whose effects overlap and a loop channel
// for the one continuous sound a working tool makes.
class SoundManager : public engine::Behaviour {
  public:
    static inline engine::Ref<SoundManager> instance;
    engine::Ref<engine::AudioSource> effectSource;
    engine::Ref<engine::AudioSource> loopSource;
    engine::AudioClipPtr buttonClick;

    void Awake() override;
    void OnDestroy() override;

    void PlayEffect(const engine::AudioClipPtr& x);
    void PlayLoop(const engine::AudioClipPtr& x);
    void StopLoop();
    void ChangeVolume(float value);
};

} // namespace game
