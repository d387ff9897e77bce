/*
 * Checks the world-space geometry of box and circle colliders without running a frame, so results
 * must follow the transforms as they stand. It covers the axis-aligned bounds under rotation,
 * scale, offset and a parent. It then sets the exact shape test of OverlapPoint against the looser
 * bounds test, at points where the two disagree. A box scaled to zero width closes the set.
 */
#include <doctest/doctest.h>

#include <cmath>

#include "ContactWorld.h"

using namespace engine;

namespace {
// doctest scales epsilon by one plus the magnitude, so an expected 0 still has about 1e-4 of
// slack. Rotated coordinates need it, as the cosine of 90 degrees does not come out as exactly 0
// in floating point.
void Near(Vector2 got, Vector2 want) {
    CHECK(got.x == doctest::Approx(want.x).epsilon(1e-4));
    CHECK(got.y == doctest::Approx(want.y).epsilon(1e-4));
}
} // namespace

TEST_CASE("world bounds follow position, rotation, scale, offset and the parent chain") {
    ContactWorld w;
    struct Case {
        const char* what;
        Vector2 position, scale, offset, size;
        float degrees;
        bool scaledParent; // under a parent at (10, 0) with scale 2
        Vector2 center, extents;
    };
    const float r2 = std::sqrt(2.f);
    // In the parent row, local (1, 1) under scale 2 at (10, 0) lands on (12, 2), and the offset of
    // 0.5 doubles to 1, giving a centre of (13, 2). In the mirrored row the offset 1 times -2
    // gives -2, while the half width stays positive: 0.5 times 2 is 1.
    const Case cases[] = {
        {"plain box", {1, 2}, {1, 1}, {0, 0}, {2, 1}, 0, false, {1, 2}, {1, 0.5f}},
        {"quarter turn swaps the sides", {0, 0}, {1, 1}, {0, 0}, {2, 1}, 90, false, {0, 0}, {0.5f, 1}},
        {"45 degrees: the box of the corners", {0, 0}, {1, 1}, {0, 0}, {2, 2}, 45, false, {0, 0}, {r2, r2}},
        {"negative scale mirrors the offset", {0, 0}, {-2, 1}, {1, 0}, {1, 1}, 0, false, {-2, 0}, {1, 0.5f}},
        {"offset turns with the object", {0, 0}, {1, 1}, {1, 0}, {1, 1}, 90, false, {0, 1}, {0.5f, 0.5f}},
        {"parent scale and position", {1, 1}, {1, 1}, {0.5f, 0}, {1, 1}, 0, true, {13, 2}, {1, 1}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.what);
        GameObject* parent = GameObject::Create("parent");
        parent->transform()->SetLocalPosition(Vector3(10, 0, 0));
        parent->transform()->SetLocalScale(Vector3(2, 2, 1));
        GameObject* go = GameObject::Create("box", c.scaledParent ? parent->transform() : nullptr);
        go->transform()->SetLocalPosition(c.position);
        go->transform()->SetLocalScale(Vector3(c.scale.x, c.scale.y, 1));
        go->transform()->SetLocalEulerZ(c.degrees);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = c.size;
        box->offset = c.offset;
        Near(box->bounds().center(), c.center);
        Near(box->bounds().extents(), c.extents);
        Near(box->bounds().min(), c.center - c.extents);
        Near(box->bounds().max(), c.center + c.extents);
    }
}

TEST_CASE("point containment: the exact shape, against the bounds the game's overlap rules use") {
    ContactWorld w;
    GameObject* diamond =
        GameObject::Create("diamond"); // 2 x 1 box at (5, 0), scaled 2 on x, turned 45 degrees
    diamond->transform()->SetPosition(Vector3(5, 0, 0));
    diamond->transform()->SetLocalScale(Vector3(2, 1, 1));
    diamond->transform()->SetLocalEulerZ(45);
    auto* box = diamond->AddComponent<BoxCollider2D>();
    // In the world this is a 4 x 1 box. Turned 45 degrees, its bounds reach (2 + 0.5) / sqrt(2),
    // about 1.77, each way, so a point 1.7 off on both axes is inside the bounds but outside the
    // box.
    box->size = {2, 1};
    GameObject* oval = GameObject::Create("oval"); // radius 0.5, scaled 3 on y: a circle of radius 1.5
    oval->transform()->SetPosition(Vector3(-5, 0, 0));
    oval->transform()->SetLocalScale(Vector3(1, 3, 1));
    auto* circle = oval->AddComponent<CircleCollider2D>();
    // The centre is then (-5, 1.5) and the bounds reach 1.5 each way. The corner point, 1.4 off on
    // both axes, is about 1.98 from the centre: inside the square, outside the circle.
    circle->offset = {0, 0.5f}; // 1.5 up in the world

    struct Case {
        const char* what;
        Collider2D* collider;
        Vector2 point;
        bool shape, bounds;
    };
    // The half length is 2, so 1.9 is just inside. The row beyond the end uses 1.5 on both axes,
    // about 2.12 along the same line.
    const float d = 1.9f / std::sqrt(2.f); // 1.9 along the box's long axis
    const Case cases[] = {
        {"box centre", box, {5, 0}, true, true},
        {"box along its turned long axis", box, {5 + d, d}, true, true},
        {"box beyond its long end", box, {5 + 1.5f, 1.5f}, false, true},
        {"box bounds corner, outside the turned box", box, {5 + 1.7f, -1.7f}, false, true},
        {"box outside everything", box, {8, 0}, false, false},
        {"circle centre after offset", circle, {-5, 1.5f}, true, true},
        {"circle edge at the scaled radius", circle, {-5 + 1.49f, 1.5f}, true, true},
        {"circle bounds corner", circle, {-5 + 1.4f, 1.5f + 1.4f}, false, true},
        {"circle below", circle, {-5, -0.1f}, false, false},
    };
    for (const Case& c : cases) {
        CAPTURE(c.what);
        CHECK(c.collider->OverlapPoint(c.point) == c.shape);
        CHECK(c.collider->bounds().Contains(c.point) == c.bounds);
    }
}

TEST_CASE("a box squashed to zero scale contains only the line of its bounds") {
    ContactWorld w;
    GameObject* go = GameObject::Create("flat");
    go->transform()->SetLocalScale(Vector3(0, 1, 1));
    auto* box = go->AddComponent<BoxCollider2D>();
    // With x scaled to 0 the transform has no inverse to bring a world point back into the box's
    // own space, so this input needs separate handling.
    CHECK(box->OverlapPoint({0, 0.4f}));
    CHECK_FALSE(box->OverlapPoint({0.1f, 0}));
}
