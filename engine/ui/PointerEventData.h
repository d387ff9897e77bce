#pragma once
#include "engine/core/Math.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

// The primary pointer's state as the event system passes it to handlers. Positions are
// screen pixels, origin bottom-left.
struct PointerEventData {
    int pointerId = -1; // -1: mouse button 0, which the first finger drives on touch screens
    Vector2 position;
    Vector2 delta;         // since the last frame
    Vector2 pressPosition; // where the press began
    // The topmost UI object under the pointer (null over no UI).
    Ref<GameObject> pointerCurrentRaycast;
    // The object that received the press (cleared when a drag takes the pointer over).
    Ref<GameObject> pointerPress;
    // The object that was hit at the press, whatever handled it.
    Ref<GameObject> rawPointerPress;
    // The object that receives drag events.
    Ref<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    // A handler may clear this in OnInitializePotentialDrag to drag from the first move.
    bool useDragThreshold = true;
};

} // namespace engine
