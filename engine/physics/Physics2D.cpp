/*
 * Forwards the static physics calls to the current PhysicsWorld2D, which holds all the state.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

void Physics2D::Step() {
    PhysicsWorld2D::Current().Step();
}
void Physics2D::DispatchMouseDown() {
    PhysicsWorld2D::Current().DispatchMouseDown();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 p) {
    return PhysicsWorld2D::Current().OverlapPointAll(p);
}

// Builds and sorts the full hit list before taking its front, so it costs as much as
// OverlapPointAll; no hit gives nullptr.
Collider2D* Physics2D::OverlapPoint(Vector2 p) {
    std::vector<Collider2D*> all = OverlapPointAll(p);
    return all.empty() ? nullptr : all.front();
}

std::size_t Physics2D::ColliderCount() {
    return PhysicsWorld2D::Current().ColliderCount();
}
std::size_t Physics2D::ContactCount() {
    return PhysicsWorld2D::Current().ContactCount();
}

} // namespace engine
