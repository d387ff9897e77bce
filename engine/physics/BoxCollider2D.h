#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` around `offset`, in the object's local space.
class BoxCollider2D : public Collider2D {
  public:
    Vector2 size{1, 1};

  protected:
    Bounds2D ShapeBounds(const Affine2D& localToWorld) const override;
    bool ShapeContains(const Affine2D& localToWorld, Vector2 worldPoint) const override;
};

} // namespace engine
