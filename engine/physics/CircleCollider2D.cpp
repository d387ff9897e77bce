/*
 * Reduces a scaled circle to one world circle, which the bounds, the point test and the
 * circle-against-circle contact test all share.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"

namespace engine {

Circle2D CircleCollider2D::CircleIn(const Affine2D& m) const {
    // Column lengths ignore rotation: radius 0.5 under scale (3, 1) gives 0.5 * 3 = 1.5 at any
    // angle.
    float scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    return {m.Apply(offset), std::fabs(radius) * scale};
}

bool CircleCollider2D::WorldCircle(Circle2D& out) const {
    out = CircleIn(WorldMatrix());
    return true;
}

Bounds2D CircleCollider2D::ShapeBounds(const Affine2D& m) const {
    Circle2D c = CircleIn(m);
    return Bounds2D(c.center, Vector2{c.radius, c.radius} * 2);
}

bool CircleCollider2D::ShapeContains(const Affine2D& m, Vector2 p) const {
    Circle2D c = CircleIn(m);
    Vector2 d = p - c.center;
    return d.x * d.x + d.y * d.y <= c.radius * c.radius;
}

} // namespace engine
