#pragma once
#include <string_view>

#include "engine/object/Behaviour.h"

namespace game {

// Receives animation events on its own object: collider, audio and particle switches.
class AnimatorScript : public engine::Behaviour {
  public:
    void DisableCollider();
    void EnableCollider();
    void PlayAudio();
    void StopAudio();
    // The particle effect lives on child 0 of child 3 of this object.
    void PlayParticle();
    void StopParticle();

    bool CallMethod(std::string_view name, const int* arg) override;
};

} // namespace game
