/*
 * Checks the tween ease functions through two tables. The first test samples every listed curve
 * for exact end points and for its range in between; the second compares chosen points with known
 * values.
 */
#include <doctest/doctest.h>

#include <algorithm>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {
// The flag picks which range rule a curve must meet.
struct Curve {
    const char* name;
    EaseFn fn;
    bool overshoots; // leaves 0..1 between the ends
};
const Curve curves[] = {
    {"Linear", Ease::Linear, false},       {"InSine", Ease::InSine, false},
    {"OutSine", Ease::OutSine, false},     {"InOutSine", Ease::InOutSine, false},
    {"InQuad", Ease::InQuad, false},       {"OutQuad", Ease::OutQuad, false},
    {"InOutQuad", Ease::InOutQuad, false}, {"InCubic", Ease::InCubic, false},
    {"OutCubic", Ease::OutCubic, false},   {"InOutCubic", Ease::InOutCubic, false},
    {"InBack", Ease::InBack, true},        {"OutBack", Ease::OutBack, true},
    {"InOutBack", Ease::InOutBack, true},  {"InBounce", Ease::InBounce, false},
    {"OutBounce", Ease::OutBounce, false}, {"InOutBounce", Ease::InOutBounce, false},
    {"InElastic", Ease::InElastic, true},  {"OutElastic", Ease::OutElastic, true},
};
} // namespace

TEST_CASE("tween ease curves land exactly on 0 and 1 and stay in range unless they overshoot") {
    for (const Curve& c : curves) {
        CAPTURE(c.name);
        // Compared exactly, so a finished tween lands on its target without a rounding remainder.
        CHECK(c.fn(0.f) == 0.f);
        CHECK(c.fn(1.f) == 1.f);
        // Starting from 0 and 1 means lo and hi move just when a sample leaves the range.
        float lo = 0, hi = 1;
        for (int i = 1; i < 100; ++i) {
            float v = c.fn(i / 100.f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // Either side will do, as some curves dip below 0 and others rise above 1. The 0.01 margin
        // keeps rounding noise from passing as overshoot.
        if (c.overshoots)
            CHECK((lo < -0.01f || hi > 1.01f));
        else
            CHECK((lo >= 0.f && hi <= 1.f));
    }
}

TEST_CASE("tween ease curves take their textbook values") {
    struct Point {
        const char* name;
        EaseFn fn;
        float t, expected;
    };
    // OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. The In and Out forms mirror each other, so
    // their values at 0.5 add up to 1, as with 0.234375 and 0.765625 for the bounce pair.
    const Point points[] = {
        {"Linear", Ease::Linear, 0.3f, 0.3f},
        {"InQuad", Ease::InQuad, 0.5f, 0.25f},
        {"OutQuad", Ease::OutQuad, 0.5f, 0.75f},
        {"OutQuad", Ease::OutQuad, 0.25f, 0.4375f},
        {"InOutQuad", Ease::InOutQuad, 0.25f, 0.125f},
        {"InOutQuad", Ease::InOutQuad, 0.75f, 0.875f},
        {"InCubic", Ease::InCubic, 0.5f, 0.125f},
        {"OutCubic", Ease::OutCubic, 0.5f, 0.875f},
        {"InOutCubic", Ease::InOutCubic, 0.25f, 0.0625f},
        {"InSine", Ease::InSine, 0.5f, 0.29289322f},
        {"OutSine", Ease::OutSine, 0.5f, 0.70710678f},
        {"InOutSine", Ease::InOutSine, 0.5f, 0.5f},
        {"OutBack", Ease::OutBack, 0.5f, 1.0876975f},
        {"InBack", Ease::InBack, 0.5f, -0.0876975f},
        {"OutBounce", Ease::OutBounce, 1 / 2.75f, 1.f},
        {"OutBounce", Ease::OutBounce, 0.5f, 0.765625f},
        {"InBounce", Ease::InBounce, 0.5f, 0.234375f},
        {"OutElastic", Ease::OutElastic, 0.5f, 1.015625f},
        {"InElastic", Ease::InElastic, 0.5f, -0.015625f},
    };
    for (const Point& p : points) {
        CAPTURE(p.name);
        CAPTURE(p.t);
        // The tolerance is relative with a base of 1 added, so small expected values such as
        // -0.015625 still get a usable margin.
        CHECK(p.fn(p.t) == doctest::Approx(p.expected).epsilon(1e-5));
    }
}
