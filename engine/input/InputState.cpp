/*
 * Turns the events gathered between frames into one frame's button and touch state. Queue only
 * appends; BeginFrame resets the one-frame values, replays the events in order and publishes a
 * copy of the fingers as touches. Mouse events and the primary finger drive the same button and
 * pointer fields.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

void InputState::Queue(Kind kind, int finger, Vector2 position) {
    queue.push_back({kind, finger, position});
}

// The pointer goes into the vector, so it is good only until fingers are added or removed.
Touch* InputState::FindFinger(int id) {
    for (auto& t : fingers)
        if (t.fingerId == id) return &t;
    return nullptr;
}

void InputState::BeginFrame() {
    // These two last one frame, while held carries over. A press and release in one batch leave
    // both set and held false, so a quick tap is not lost.
    down = up = false;
    // Fingers that ended last frame leave; the rest are stationary until they move.
    fingers.erase(std::remove_if(fingers.begin(), fingers.end(),
                                 [](const Touch& t) {
                                     // Ended fingers stay in the list for the frame in which they
                                     // end, so the game can see that phase.
                                     return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                 }),
                  fingers.end());
    for (auto& t : fingers) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<Event> events;
    // Takes the whole batch and leaves the queue empty, so no event is replayed next frame.
    events.swap(queue);
    for (const Event& e : events) {
        switch (e.kind) {
        case Kind::MouseDown:
            if (!held) down = true;
            held = true;
            mouse = e.pos;
            break;
        case Kind::MouseUp:
            if (held) up = true;
            held = false;
            mouse = e.pos;
            break;
        case Kind::MouseMove:
            mouse = e.pos;
            break;
        case Kind::TouchDown: {
            if (!multiTouchEnabled && !fingers.empty()) break;
            if (Touch* t = FindFinger(e.finger)) { // a repeated down: treat as a move
                t->deltaPosition = e.pos - t->position;
                t->position = e.pos;
                break;
            }
            fingers.push_back({e.finger, e.pos, {}, TouchPhase::Began});
            // Only a new finger can become primary, and only while there is none. When the primary
            // one lifts, fingers still down are not promoted. Ids must be non-negative, since -1
            // means none.
            if (primaryFinger < 0) {
                primaryFinger = e.finger;
                if (!held) down = true;
                held = true;
                mouse = e.pos;
            }
            break;
        }
        case Kind::TouchMove:
            if (Touch* t = FindFinger(e.finger)) {
                // Several moves in a frame add up: x going 10, 13, 18 gives a delta of 8.
                t->deltaPosition = t->deltaPosition + (e.pos - t->position);
                t->position = e.pos;
                // A finger that lands and moves in the same frame still reports Began, or the game
                // would miss its start.
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                if (e.finger == primaryFinger) mouse = e.pos;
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
                if (e.finger == primaryFinger) {
                    primaryFinger = -1;
                    // A cancelled primary finger releases the button as well, so it cannot stay
                    // held.
                    if (held) up = true;
                    held = false;
                    if (e.kind == Kind::TouchUp) mouse = e.pos;
                }
            }
            break;
        }
    }
    touches = fingers;
}

} // namespace engine
