#pragma once
#include "engine/core/Math.h"

namespace engine {

class Object;

// The value a tween drives. `Capture` reads the start value when the tween starts (after its
// delay); `Apply` writes the value at eased progress `t`, which is exactly 0 or 1 at the ends
// and may leave 0..1 in between (overshooting curves). The target passed in is alive.
class TweenProperty {
  public:
    virtual ~TweenProperty() = default;
    virtual void Capture(Object& target) = 0;
    virtual void Apply(Object& target, float t) = 0;
};

// Linear blend that lands on the end points exactly: `a + (b - a) * 1` can miss `b` by a
// rounding step, and callers compare end values with ==.
template <class T> T TweenLerp(const T& a, const T& b, float t) {
    if (t == 0) return a;
    if (t == 1) return b;
    return a + (b - a) * t;
}
inline Color TweenLerp(const Color& a, const Color& b, float t) {
    if (t == 0) return a;
    if (t == 1) return b;
    return Color::Lerp(a, b, t);
}

} // namespace engine
