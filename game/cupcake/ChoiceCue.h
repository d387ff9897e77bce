#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// Shows what a choice control means at this moment, read from what the steps left behind: a
// ring while the picture it stands for is on the cupcake, a pointer while it is the control to
// press, and a paler icon while it cannot be pressed.
class ChoiceCue : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> picture;    // on the cupcake once this choice is made
    engine::Ref<engine::GameObject> chosenMark; // shown while `picture` is shown
    engine::Ref<engine::GameObject> readyMark;  // shown while this control is pressable
    engine::Ref<engine::SpriteRenderer> icon;   // paled while this control is not pressable
    float restingAlpha = 1;

    void Update() override;
};

} // namespace game
