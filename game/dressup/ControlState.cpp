#include "game/dressup/ControlState.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Selectable.h"

namespace game::dressup {

using namespace engine;

void SetPressable(GameObject* button, bool pressable) {
    if (!button) return;
    if (auto* s = button->GetComponent<Selectable>()) s->interactable = pressable;
}

void SetAnimated(GameObject* button, bool animated) {
    if (!button) return;
    if (auto* a = button->GetComponent<Animator>()) a->SetEnabled(animated);
}

void SetLive(GameObject* button) {
    SetPressable(button, true);
    SetAnimated(button, true);
}

void Freeze(GameObject* button) {
    if (!button) return;
    SetPressable(button, false);
    // Nor does what it carries: a locked item's video offer would unlock the item, and pause
    // the game, in the middle of a switch or on the way out.
    for (Transform* part : button->transform()->Children())
        SetPressable(part->gameObject(), false);
    // The animator's pose goes first, so the rest size is not overwritten by its last frame.
    if (auto* a = button->GetComponent<Animator>()) {
        a->SetEnabled(false);
        a->Rebind();
    }
    button->transform()->SetLocalScale({1, 1, 1});
}

} // namespace game::dressup
