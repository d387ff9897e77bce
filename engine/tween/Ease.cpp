/*
 * Turns tween progress into eased progress with stateless functions of one signature, so a tween
 * can hold any of them as a plain function pointer. The quadratic and cubic curves are computed
 * directly because they reach 0 and 1 exactly, while sine, back, elastic and OutBounce go through
 * Pinned. The other two bounce curves are mirrored from OutBounce, so a change there alters all
 * three.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine::Ease {
namespace {
constexpr float backOvershoot = 1.70158f;
constexpr float backInOut = backOvershoot * 1.525f;
constexpr float elasticStep = 2 * Mathf::PI / 3;

// Trigonometric and exponential curves do not land on 0 and 1 exactly in float, and a tween
// relies on exact endpoints; pin them here.
template <class F> float Pinned(float t, F curve) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return curve(t);
}
} // namespace

float Linear(float t) {
    return t;
}
float InSine(float t) {
    return Pinned(t, [](float x) { return 1 - std::cos(x * Mathf::PI / 2); });
}
float OutSine(float t) {
    return Pinned(t, [](float x) { return std::sin(x * Mathf::PI / 2); });
}
float InOutSine(float t) {
    return Pinned(t, [](float x) { return -(std::cos(Mathf::PI * x) - 1) / 2; });
}
float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return t * (2 - t);
}
float InOutQuad(float t) {
    return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}
float InCubic(float t) {
    return t * t * t;
}
float OutCubic(float t) {
    float u = 1 - t;
    return 1 - u * u * u;
}
float InOutCubic(float t) {
    float u = 1 - t;
    return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
}
float InBack(float t) {
    // Negative while x is below 1.70158 / 2.70158, about 0.63: at x = 0.5 it gives 0.25 * (1.35079
    // - 1.70158), about -0.088.
    return Pinned(t, [](float x) { return x * x * ((backOvershoot + 1) * x - backOvershoot); });
}
float OutBack(float t) {
    return Pinned(t, [](float x) {
        float u = x - 1;
        return 1 + u * u * ((backOvershoot + 1) * u + backOvershoot);
    });
}
float InOutBack(float t) {
    return Pinned(t, [](float x) {
        if (x < 0.5f) {
            float u = 2 * x;
            return u * u * ((backInOut + 1) * u - backInOut) / 2;
        }
        // Here u runs from -1 to 0; at x = 0.5 this gives (-1 + 2) / 2 = 0.5, where the first half
        // also ends, so the curve has no jump.
        float u = 2 * x - 2;
        return (u * u * ((backInOut + 1) * u + backInOut) + 2) / 2;
    });
}
float OutBounce(float t) {
    return Pinned(t, [](float x) {
        // n is d squared, so the first arc reaches 1 at x = 1 / d. Each later arc is the same
        // parabola shifted and raised to touch 1 at both ends: the second has its centre at 1.5 /
        // d and gives 0.5 * 0.5 + 0.75 = 1 at 1 / d and 2 / d.
        constexpr float n = 7.5625f, d = 2.75f;
        if (x < 1 / d) return n * x * x;
        if (x < 2 / d) {
            x -= 1.5f / d;
            return n * x * x + 0.75f;
        }
        if (x < 2.5f / d) {
            x -= 2.25f / d;
            return n * x * x + 0.9375f;
        }
        x -= 2.625f / d;
        return n * x * x + 0.984375f;
    });
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
float InOutBounce(float t) {
    return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
}
float InElastic(float t) {
    // The phase makes the sine -1 at x = 1, so the result is 1 there; at x = 0 the formula alone
    // would give about -0.0005, which Pinned replaces with 0.
    return Pinned(
        t, [](float x) { return -std::pow(2.f, 10 * x - 10) * std::sin((x * 10 - 10.75f) * elasticStep); });
}
float OutElastic(float t) {
    return Pinned(
        t, [](float x) { return std::pow(2.f, -10 * x) * std::sin((x * 10 - 0.75f) * elasticStep) + 1; });
}

} // namespace engine::Ease
