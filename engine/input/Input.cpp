/*
 * Passes raw events to the current InputState and answers the game's questions from it. Queued
 * events change nothing the getters return until BeginFrame has run. While the state is blocked,
 * the buttons read as not pressed and the touch list as empty.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/core/EngineException.h"

namespace engine {
namespace {
using Kind = InputState::Kind;
void Queue(Kind kind, int finger, Vector2 p) {
    InputState::Current().Queue(kind, finger, p);
}
} // namespace

void Input::QueueMouseDown(Vector2 p) {
    // Mouse events belong to no finger; -1 fills the field and BeginFrame does not read it for
    // them.
    Queue(Kind::MouseDown, -1, p);
}
void Input::QueueMouseUp(Vector2 p) {
    Queue(Kind::MouseUp, -1, p);
}
void Input::QueueMouseMove(Vector2 p) {
    Queue(Kind::MouseMove, -1, p);
}
void Input::QueueTouchDown(int id, Vector2 p) {
    Queue(Kind::TouchDown, id, p);
}
void Input::QueueTouchMove(int id, Vector2 p) {
    Queue(Kind::TouchMove, id, p);
}
void Input::QueueTouchUp(int id, Vector2 p) {
    Queue(Kind::TouchUp, id, p);
}
void Input::QueueTouchCancel(int id) {
    // A cancel carries no position, and BeginFrame keeps the finger's last one.
    Queue(Kind::TouchCancel, id, {});
}

bool Input::GetMouseButtonDown(int b) {
    const InputState& s = InputState::Current();
    return b == 0 && s.down && !s.Blocked();
}
bool Input::GetMouseButton(int b) {
    const InputState& s = InputState::Current();
    return b == 0 && s.held && !s.Blocked();
}
bool Input::GetMouseButtonUp(int b) {
    const InputState& s = InputState::Current();
    return b == 0 && s.up && !s.Blocked();
}
Vector2 Input::mousePosition() {
    return InputState::Current().mouse;
}
int Input::touchCount() {
    return int(touches().size());
}

const std::vector<Touch>& Input::touches() {
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<Touch> none;
    const InputState& s = InputState::Current();
    return s.Blocked() ? none : s.touches;
}

Touch Input::GetTouch(int index) {
    // Going through touches() applies the block here too: a blocked game has 0 touches and any
    // index throws.
    auto& t = touches();
    if (index < 0 || index >= int(t.size()))
        throw EngineException("touch index " + std::to_string(index) + " outside " +
                              std::to_string(t.size()) + " touches");
    return t[std::size_t(index)];
}

} // namespace engine
