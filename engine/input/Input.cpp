#include "engine/input/Input.h"

#include <algorithm>
#include <string>

#include "engine/core/EngineException.h"

namespace engine {
namespace {
enum class Kind { MouseDown, MouseUp, MouseMove, TouchDown, TouchMove, TouchUp, TouchCancel };
struct Event {
    Kind kind;
    int finger;
    Vector2 pos;
};
struct State {
    std::vector<Event> queue;
    bool held = false, down = false, up = false;
    Vector2 mouse;
    std::vector<Touch> touches;  // this frame's
    std::vector<Touch> fingers;  // fingers on the screen
    int primaryFinger = -1;      // drives mouse button 0
};
State& S() {
    static State s;
    return s;
}
Touch* FindFinger(int id) {
    for (auto& t : S().fingers)
        if (t.fingerId == id) return &t;
    return nullptr;
}
} // namespace

void Input::QueueMouseDown(Vector2 p) { S().queue.push_back({Kind::MouseDown, -1, p}); }
void Input::QueueMouseUp(Vector2 p) { S().queue.push_back({Kind::MouseUp, -1, p}); }
void Input::QueueMouseMove(Vector2 p) { S().queue.push_back({Kind::MouseMove, -1, p}); }
void Input::QueueTouchDown(int id, Vector2 p) { S().queue.push_back({Kind::TouchDown, id, p}); }
void Input::QueueTouchMove(int id, Vector2 p) { S().queue.push_back({Kind::TouchMove, id, p}); }
void Input::QueueTouchUp(int id, Vector2 p) { S().queue.push_back({Kind::TouchUp, id, p}); }
void Input::QueueTouchCancel(int id) { S().queue.push_back({Kind::TouchCancel, id, {}}); }

void Input::Reset() {
    S() = State{};
    multiTouchEnabled = true;
    blockedForGame = false;
}

void Input::BeginFrame() {
    State& s = S();
    s.down = s.up = false;
    // Fingers that ended last frame leave; the rest are stationary until they move.
    s.fingers.erase(std::remove_if(s.fingers.begin(), s.fingers.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    s.fingers.end());
    for (auto& t : s.fingers) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<Event> events;
    events.swap(s.queue);
    for (const Event& e : events) {
        switch (e.kind) {
        case Kind::MouseDown:
            if (!s.held) s.down = true;
            s.held = true;
            s.mouse = e.pos;
            break;
        case Kind::MouseUp:
            if (s.held) s.up = true;
            s.held = false;
            s.mouse = e.pos;
            break;
        case Kind::MouseMove: s.mouse = e.pos; break;
        case Kind::TouchDown: {
            if (!multiTouchEnabled && !s.fingers.empty()) break;
            if (Touch* t = FindFinger(e.finger)) { // a repeated down: treat as a move
                t->deltaPosition = e.pos - t->position;
                t->position = e.pos;
                break;
            }
            s.fingers.push_back({e.finger, e.pos, {}, TouchPhase::Began});
            if (s.primaryFinger < 0) {
                s.primaryFinger = e.finger;
                if (!s.held) s.down = true;
                s.held = true;
                s.mouse = e.pos;
            }
            break;
        }
        case Kind::TouchMove:
            if (Touch* t = FindFinger(e.finger)) {
                t->deltaPosition = t->deltaPosition + (e.pos - t->position);
                t->position = e.pos;
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                if (e.finger == s.primaryFinger) s.mouse = e.pos;
            }
            break;
        case Kind::TouchUp:
        case Kind::TouchCancel:
            if (Touch* t = FindFinger(e.finger)) {
                if (e.kind == Kind::TouchUp) {
                    t->deltaPosition = t->deltaPosition + (e.pos - t->position);
                    t->position = e.pos;
                }
                t->phase = e.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
                if (e.finger == s.primaryFinger) {
                    s.primaryFinger = -1;
                    if (s.held) s.up = true;
                    s.held = false;
                    if (e.kind == Kind::TouchUp) s.mouse = e.pos;
                }
            }
            break;
        }
    }
    s.touches = s.fingers;
}

bool Input::GetMouseButtonDown(int b) { return b == 0 && S().down && !Blocked(); }
bool Input::GetMouseButton(int b) { return b == 0 && S().held && !Blocked(); }
bool Input::GetMouseButtonUp(int b) { return b == 0 && S().up && !Blocked(); }
Vector2 Input::mousePosition() { return S().mouse; }
int Input::touchCount() { return Blocked() ? 0 : int(S().touches.size()); }
const std::vector<Touch>& Input::touches() { return Blocked() ? noTouches : S().touches; }

Touch Input::GetTouch(int index) {
    auto& t = touches();
    if (index < 0 || index >= int(t.size()))
        throw EngineException("touch index " + std::to_string(index) + " outside " + std::to_string(t.size()) +
                              " touches");
    return t[std::size_t(index)];
}

} // namespace engine
