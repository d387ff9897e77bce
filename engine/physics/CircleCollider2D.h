#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `radius` around `offset`. Its world radius takes the larger of the two scale
// axes, so a squashed object keeps a circle that covers it.
class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

    bool WorldCircle(Circle2D& out) const override;

  protected:
    Bounds2D ShapeBounds(const Affine2D& localToWorld) const override;
    bool ShapeContains(const Affine2D& localToWorld, Vector2 worldPoint) const override;

  private:
    Circle2D CircleIn(const Affine2D& m) const;
};

} // namespace engine
