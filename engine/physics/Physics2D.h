#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// The 2D collider world of the running engine (PhysicsWorld2D): every collider registers
// there from attachment to destruction.
//
// Each step finds the pairs of colliders (enabled, on active objects, on two different
// objects) whose bounds overlap; two circles must also overlap as circles. A pair with a
// trigger on either side is a trigger contact: OnTriggerEnter2D on its first step,
// OnTriggerStay2D on every step it lasts (the first included), OnTriggerExit2D when it ends,
// also because a side was disabled, hidden or destroyed. Other pairs get OnCollisionEnter2D
// once per contact. The whole step is worked out before any callback runs; then enters and
// stays go out in pair order and exits last, each to every enabled behaviour on either
// side's object, telling it about the other side's collider.
class Physics2D {
  public:
    // Frame step 5 (Engine::Step::Physics).
    static void Step();
    // Frame step 1, after the input state is read: a press of mouse button 0 calls
    // OnMouseDown on the behaviours of the frontmost collider's object under the pointer,
    // as the main camera sees it.
    static void DispatchMouseDown();

    // The frontmost collider whose shape contains the point, or nullptr. Frontmost is the
    // one nearest the camera (lowest world z); among equal z the one registered last, as
    // later objects draw over earlier ones.
    static Collider2D* OverlapPoint(Vector2 worldPoint);
    // Every collider whose shape contains the point, frontmost first.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint);

    static std::size_t ColliderCount();
    static std::size_t ContactCount();
};

} // namespace engine
