#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;      // screen pixels, origin bottom-left
    Vector2 deltaPosition; // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// Pointer state for one frame. A backend (or a test) queues raw events; BeginFrame turns
// them into this frame's state. Touch first: mouse button 0 follows the first finger.
// Screen positions are pixels with the origin at the bottom-left corner.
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

    // Step 1 of the frame.
    static void BeginFrame();
    static void Reset();

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();

    static int touchCount();
    // Checked: throws EngineException for an index outside this frame's touches.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static inline bool multiTouchEnabled = true;
    // While an overlay (a full-screen ad) holds the screen the game sees no presses, no
    // touches and a still pointer; the UI event system reads through a RawAccess scope so
    // the overlay's own controls still work.
    static inline bool blockedForGame = false;
    struct RawAccess {
        RawAccess() { ++rawDepth; }
        ~RawAccess() { --rawDepth; }
        RawAccess(const RawAccess&) = delete;
        RawAccess& operator=(const RawAccess&) = delete;
    };
    static bool Blocked() { return blockedForGame && rawDepth == 0; }
    // When false (the app's default for touch devices), a mouse does not fake touches.
    static inline bool simulateTouchWithMouse = false;

private:
    static inline int rawDepth = 0;
    static inline std::vector<Touch> noTouches;
};

} // namespace engine
