#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/physics/Bounds2D.h"

namespace engine {

// A circle in world units; circles against circles get an exact contact test.
struct Circle2D {
    Vector2 center;
    float radius = 0;
};

// A 2D shape on an object for contacts (trigger stay/exit, collision enter) and for point
// queries (presses, picks). The transform's position, rotation and scale apply. A collider
// takes part while it is enabled and its object is active in the hierarchy.
class Collider2D : public Component {
  public:
    Collider2D() = default;
    Collider2D(const Collider2D& other); // a clone registers anew and starts without contacts
    ~Collider2D() override;

    bool isTrigger = false;
    Vector2 offset; // in the object's local space

    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool value) { enabledFlag = value; }
    bool isActiveAndEnabled() const;

    // The world axis-aligned box around the shape (a rotated box gives the box of its corners).
    Bounds2D bounds() const;
    // Exact shape test: a rotated box or a circle, not its bounds.
    bool OverlapPoint(Vector2 worldPoint) const;
    // The world circle when this shape is one.
    virtual bool WorldCircle(Circle2D& /*out*/) const { return false; }

    void OnAttached() override;

  protected:
    virtual Bounds2D ShapeBounds(const Affine2D& localToWorld) const = 0;
    virtual bool ShapeContains(const Affine2D& localToWorld, Vector2 worldPoint) const = 0;
    Affine2D WorldMatrix() const;

  private:
    friend class PhysicsWorld2D;
    friend class ContactTracker;
    bool enabledFlag = true;
    bool reportedBadBounds = false;
    int registryIndex = -1;      // place in the physics registry, -1 when not registered
    std::uint32_t serial = 0;    // registration order; names the collider in contact pairs
    int contactCount = 0;        // live contacts, so a removal without any is cheap
    mutable Bounds2D lastBounds; // kept for the exits sent after this collider is gone
};

} // namespace engine
