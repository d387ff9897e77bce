#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"

namespace game {

// A small picture that tells the player something without words ("the photo was not kept",
// "the album is full", "saved"): it pops in, stays a few seconds of real time and goes.
class PhotoSign : public engine::Behaviour {
  public:
    float shownSeconds = 3.5f;

    // Shows it (again, from the start, when it is up already).
    void Show();
    void Hide();
    bool Showing() const { return gameObject()->activeSelf(); }

  private:
    engine::Routine HideLater();
};

} // namespace game
