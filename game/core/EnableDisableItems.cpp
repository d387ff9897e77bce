/*
 * Hides the listed buttons and later restores them, remembering by index which were already
 * hidden. The list must keep its order between the two calls.
 */
#include "game/core/EnableDisableItems.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace game {

void EnableDisableItems::Awake() {
    instance = this;
}

void EnableDisableItems::OnDestroy() {
    // A newer instance may have taken the slot already and must keep it.
    if (instance.Get() == this) instance.Reset();
}

void EnableDisableItems::Start() {
    engine::Input::SetMultiTouchEnabled(!disableMultiTouch);
}

void EnableDisableItems::DisableInteractiveItems() {
    for (int i = 0; i < int(buttons.size()); ++i) {
        engine::GameObject* b = buttons[std::size_t(i)].Get();
        if (!b) continue; // a button removed from the scene has nothing to hide
        // Recorded before hiding. Calls must alternate with EnableInteractiveItems: a second one
        // in a row would record every button as hidden, and none would return.
        if (!b->activeSelf()) buttonsWhichAreFalse.push_back(i);
        b->SetActive(false);
    }
}

void EnableDisableItems::EnableInteractiveItems() {
    for (int i = 0; i < int(buttons.size()); ++i) {
        engine::GameObject* b = buttons[std::size_t(i)].Get();
        if (!b) continue;
        bool wasHidden = std::find(buttonsWhichAreFalse.begin(), buttonsWhichAreFalse.end(), i) !=
                         buttonsWhichAreFalse.end();
        if (!wasHidden) b->SetActive(true);
    }
    buttonsWhichAreFalse.clear();
}

} // namespace game
