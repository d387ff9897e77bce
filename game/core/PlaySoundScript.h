#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace game {

// Makes a tool sound while its trigger collider touches its target.
class PlaySoundScript : public engine::Behaviour {
  public:
    engine::Ref<engine::AudioSource> soundToPlay;
    // The spa's soap sound; the scene wires it (the soap plays it on the loop channel on dirt).
    engine::AudioClipPtr soapSound;

    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    bool IsSounding() const { return isPlaying; }

  private:
    engine::Vector3 brushPosition;
    bool isPlaying = false;
};

} // namespace game
