#pragma once
#include "engine/input/Input.h"

namespace game {

// Hands this frame's single pointer to a drag-and-drop screen's touch handlers (OnTouchBegin,
// OnTouchMoved, OnTouchEnded): a press begins, and a tap shorter than a frame ends at once too,
// so it still lets go of what it picked; a held pointer moves; a release ends. A release the
// game never saw (it was paused, or an ad held the input) ends a hold still on (`holding`), so
// the tool goes back.
template <class Screen> void DispatchPointer(Screen& screen, bool holding) {
    const bool down = engine::Input::GetMouseButtonDown(0);
    const bool up = engine::Input::GetMouseButtonUp(0);
    if (down) {
        screen.OnTouchBegin();
        if (up) screen.OnTouchEnded();
    } else if (up) {
        screen.OnTouchEnded();
    } else if (engine::Input::GetMouseButton(0)) {
        screen.OnTouchMoved();
    } else if (holding) {
        screen.OnTouchEnded();
    }
}

} // namespace game
