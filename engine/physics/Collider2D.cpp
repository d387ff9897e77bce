/*
 * Ties a collider's lifetime to the physics registry and feeds the owner's world matrix to the
 * shape's virtual tests, so shapes deal only with geometry.
 */
#include "engine/physics/Collider2D.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

// Registry index, serial and contact count keep their defaults; a copied index would make
// Unregister remove another collider's entry.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), isTrigger(other.isTrigger), offset(other.offset), enabledFlag(other.enabledFlag) {}

Collider2D::~Collider2D() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Find()) world->Unregister(*this);
}

void Collider2D::OnAttached() {
    // Objects outside every scene (the stand-ins for removed colliders) stay out of physics.
    if (owner && owner->scene()) PhysicsWorld2D::Current().Register(*this);
}

bool Collider2D::isActiveAndEnabled() const {
    return enabledFlag && owner && owner->activeInHierarchy();
}

Affine2D Collider2D::WorldMatrix() const {
    return owner ? owner->transform()->LocalToWorld() : Affine2D{};
}

// The box is stored because the base destructor can no longer reach the derived ShapeBounds.
Bounds2D Collider2D::bounds() const {
    lastBounds = ShapeBounds(WorldMatrix());
    return lastBounds;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    return ShapeContains(WorldMatrix(), worldPoint);
}

} // namespace engine
