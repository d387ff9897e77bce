#pragma once
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace engine {

// The pointer state of one engine (read through `Input`): the events queued since the last
// frame and what they made of this frame.
class InputState : public CurrentInstance<InputState> {
  public:
    static constexpr const char* kWhat = "Input used while no engine runs";

    enum class Kind { MouseDown, MouseUp, MouseMove, TouchDown, TouchMove, TouchUp, TouchCancel };
    void Queue(Kind kind, int finger, Vector2 position);
    // Turns the queued events into this frame's state (step 1 of the frame).
    void BeginFrame();

    bool Blocked() const { return blockedForGame && rawDepth == 0; }

    bool held = false, down = false, up = false;
    Vector2 mouse;
    std::vector<Touch> touches; // this frame's
    bool multiTouchEnabled = true;
    bool blockedForGame = false;
    bool simulateTouchWithMouse = false;
    int rawDepth = 0;

  private:
    struct Event {
        Kind kind;
        int finger;
        Vector2 pos;
    };
    Touch* FindFinger(int id);

    std::vector<Event> queue;
    std::vector<Touch> fingers; // fingers on the screen
    int primaryFinger = -1;     // drives mouse button 0
};

} // namespace engine
