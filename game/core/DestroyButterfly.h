#pragma once
#include "engine/object/Behaviour.h"

namespace game {

// A border object: a butterfly that flies into it is gone.
class DestroyButterfly : public engine::Behaviour {
  public:
    void OnCollisionEnter2D(engine::Collider2D& other) override;
};

} // namespace game
