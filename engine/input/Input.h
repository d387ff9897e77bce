#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputState.h"
#include "engine/input/Touch.h"

namespace engine {

// Pointer state of the running engine for one frame. A backend (or a test) queues raw events;
// the frame's input step turns them into this frame's state. Touch first: mouse button 0
// follows the first finger. Screen positions are pixels with the origin at the bottom-left.
class Input {
  public:
    // Queued by backends/tests between frames.
    static void QueueMouseDown(Vector2 position);
    static void QueueMouseUp(Vector2 position);
    static void QueueMouseMove(Vector2 position);
    static void QueueTouchDown(int fingerId, Vector2 position);
    static void QueueTouchMove(int fingerId, Vector2 position);
    static void QueueTouchUp(int fingerId, Vector2 position);
    static void QueueTouchCancel(int fingerId);

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();

    static int touchCount();
    // Checked: throws EngineException for an index outside this frame's touches.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // When off, a second finger is ignored while one is down.
    static bool multiTouchEnabled() { return InputState::Current().multiTouchEnabled; }
    static void SetMultiTouchEnabled(bool enabled) { InputState::Current().multiTouchEnabled = enabled; }
    // While an overlay (a full-screen ad) holds the screen the game sees no presses, no
    // touches and a still pointer; the UI event system reads through a RawAccess scope so
    // the overlay's own controls still work.
    static bool blockedForGame() { return InputState::Current().blockedForGame; }
    static void SetBlockedForGame(bool blocked) { InputState::Current().blockedForGame = blocked; }
    struct RawAccess {
        RawAccess() { ++InputState::Current().rawDepth; }
        ~RawAccess() { --InputState::Current().rawDepth; }
        RawAccess(const RawAccess&) = delete;
        RawAccess& operator=(const RawAccess&) = delete;
    };
    static bool Blocked() { return InputState::Current().Blocked(); }
    // When false (the app's default for touch devices), a mouse does not fake touches.
    static bool simulateTouchWithMouse() { return InputState::Current().simulateTouchWithMouse; }
};

} // namespace engine
