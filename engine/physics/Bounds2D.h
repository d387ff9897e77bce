#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box in world units. Edges count as inside: two boxes that share an edge
// intersect, and a point on the edge is contained, so touching tools register.
class Bounds2D {
  public:
    Bounds2D() = default;
    Bounds2D(Vector2 center, Vector2 size) : lo(center - Abs(size) / 2), hi(center + Abs(size) / 2) {}
    static Bounds2D FromMinMax(Vector2 min, Vector2 max) { return Bounds2D((min + max) / 2, max - min); }

    Vector2 min() const { return lo; }
    Vector2 max() const { return hi; }
    Vector2 center() const { return (lo + hi) / 2; }
    Vector2 extents() const { return (hi - lo) / 2; }
    Vector2 size() const { return hi - lo; }

    bool Intersects(const Bounds2D& o) const {
        return lo.x <= o.hi.x && hi.x >= o.lo.x && lo.y <= o.hi.y && hi.y >= o.lo.y;
    }
    bool Contains(Vector2 p) const { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }
    // NaN or infinite corners come from broken transforms; such a box takes part in nothing.
    bool IsFinite() const {
        return std::isfinite(lo.x) && std::isfinite(lo.y) && std::isfinite(hi.x) && std::isfinite(hi.y);
    }

  private:
    static Vector2 Abs(Vector2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }
    Vector2 lo, hi;
};

} // namespace engine
