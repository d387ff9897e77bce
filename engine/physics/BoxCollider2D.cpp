#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/object/Transform.h"

namespace engine {

Bounds2D BoxCollider2D::ShapeBounds(const Affine2D& m) const {
    // The box of the four corners, without building them: each world axis gathers the
    // half sizes through the absolute matrix.
    float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
    Vector2 half{std::fabs(m.a) * hx + std::fabs(m.c) * hy, std::fabs(m.b) * hx + std::fabs(m.d) * hy};
    return Bounds2D(m.Apply(offset), half * 2);
}

bool BoxCollider2D::ShapeContains(const Affine2D& m, Vector2 p) const {
    float det = m.a * m.d - m.b * m.c;
    // A box squashed flat by a zero scale has no inside to map back to; its bounds are a line.
    if (!(std::fabs(det) > 1e-12f)) return ShapeBounds(m).Contains(p);
    Vector2 local = m.Inverse().Apply(p) - offset;
    return std::fabs(local.x) <= std::fabs(size.x) / 2 && std::fabs(local.y) <= std::fabs(size.y) / 2;
}

} // namespace engine
