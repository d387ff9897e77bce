/*
 * Puts the tween kinds through one and the same check, driven by a table. A row makes its object,
 * starts a tween of 0.5 s and hands back the handle with a function that reads the driven value as
 * plain floats. The loop at the end then steps the engine in quarter seconds: the value must
 * differ from its end at half time, equal it exactly at full time, and complete once. Rows share
 * the fixture's engine, so a row has to leave no tween behind for the next one's count to hold.
 */
#include <doctest/doctest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/time/Time.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;
using tweentest::Tint;
using tweentest::TweenFixture;

namespace {
// Flattens a value into a list, so that vectors, colours and single floats share one result type
// and compare with ==, without tolerance.
std::vector<float> Floats(Vector3 v) {
    return {v.x, v.y, v.z};
}
std::vector<float> Floats(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// One row per kind: start the tween on a fresh object and later read what it drives. End
// values are chosen so that `start + (end - start) * 1` misses them in float.
struct Started {
    Tween tween;
    // Called again at each check, so it has to read the live object, not a copy taken at the
    // start.
    std::function<std::vector<float>()> read;
};
struct Kind {
    const char* name;
    std::function<Started(TweenFixture&)> start;
    // Holds the whole value, including the parts the tween must leave alone: MoveX, for one, also
    // expects y to be still 0.7.
    std::vector<float> expected;
};
} // namespace

TEST_CASE_FIXTURE(TweenFixture,
                  "every tween kind reaches its exact end value after its duration and completes once") {
    // Two frames of 0.25 s add up to this without rounding, so the second frame lands on the end
    // and not just short of it.
    const float d = 0.5f;
    std::vector<Kind> kinds = {
        {"Move",
         [&](TweenFixture& f) {
             Transform* t = f.Make("m", {0.1f, 0.7f, 0});
             return Started{Tweens::Move(t, {2.15f, -1.26f, 0}, d), [t] { return Floats(t->position()); }};
         },
         {2.15f, -1.26f, 0}},
        {"MoveX",
         [&](TweenFixture& f) {
             Transform* t = f.Make("mx", {0.1f, 0.7f, 0});
             return Started{Tweens::MoveX(t, 0.78f, d), [t] { return Floats(t->position()); }};
         },
         {0.78f, 0.7f, 0}},
        {"MoveY",
         [&](TweenFixture& f) {
             Transform* t = f.Make("my", {0.1f, 0.7f, 0});
             return Started{Tweens::MoveY(t, -5.66f, d), [t] { return Floats(t->position()); }};
         },
         {0.1f, -5.66f, 0}},
        {"LocalMove under a moved parent",
         [&](TweenFixture& f) {
             Transform* parent = f.Make("p", {10, 10, 0});
             Transform* t = f.Make("lm");
             t->SetParent(parent, false);
             // The end value is in the parent's space. With the parent at (10, 10) the world
             // position ends near (9.69, 8.24), so mixing up the two spaces would fail the check.
             return Started{Tweens::LocalMove(t, {-0.31f, -1.76f, 0}, d),
                            [t] { return Floats(t->localPosition()); }};
         },
         {-0.31f, -1.76f, 0}},
        {"LocalMoveX",
         [&](TweenFixture& f) {
             Transform* t = f.Make("lmx", {3, 0.3f, 0});
             // The end is the same expression as in the expected row, so both round to the same
             // float.
             return Started{Tweens::LocalMoveX(t, 3 - 250.1f, d), [t] { return Floats(t->localPosition()); }};
         },
         {3 - 250.1f, 0.3f, 0}},
        {"LocalMoveY",
         [&](TweenFixture& f) {
             Transform* t = f.Make("lmy", {0.3f, 0.1f, 0});
             return Started{Tweens::LocalMoveY(t, 0.1f + 218, d), [t] { return Floats(t->localPosition()); }};
         },
         {0.3f, 0.1f + 218, 0}},
        {"Scale",
         [&](TweenFixture& f) {
             Transform* t = f.Make("s");
             return Started{Tweens::Scale(t, Vector3(0.7f, 1.3f, 0.1f), d),
                            [t] { return Floats(t->localScale()); }};
         },
         {0.7f, 1.3f, 0.1f}},
        {"Scale uniform",
         [&](TweenFixture& f) {
             Transform* t = f.Make("su");
             // Starts uneven, so the row shows the single number reaching x, y and z alike.
             t->SetLocalScale({0.7f, 1, 1});
             return Started{Tweens::Scale(t, 0.65f, d), [t] { return Floats(t->localScale()); }};
         },
         {0.65f, 0.65f, 0.65f}},
        {"LocalRotateZ",
         [&](TweenFixture& f) {
             Transform* t = f.Make("r");
             t->SetLocalEulerZ(3.3f);
             return Started{Tweens::LocalRotateZ(t, 15.1f, d),
                            [t] { return std::vector<float>{t->localEulerZ()}; }};
         },
         {15.1f}},
        {"RotateZ under a rotated parent",
         [&](TweenFixture& f) {
             Transform* parent = f.Make("rp");
             parent->SetLocalEulerZ(30);
             Transform* t = f.Make("rw");
             t->SetParent(parent, false);
             // The target angle is in world space but the local one is read: 45 less the parent's
             // 30 leaves 15.
             return Started{Tweens::RotateZ(t, 45, d), [t] { return std::vector<float>{t->localEulerZ()}; }};
         },
         {15}},
        {"Jump",
         [&](TweenFixture& f) {
             Transform* t = f.Make("j", {0.1f, 0.2f, 0});
             // Two jumps up to the end point. The hop has to add nothing at full time, or y would
             // miss 0.53.
             return Started{Tweens::Jump(t, {3.25f, 0.53f, 0}, 1.5f, 2, d),
                            [t] { return Floats(t->position()); }};
         },
         {3.25f, 0.53f, 0}},
        {"ColorTo",
         [&](TweenFixture& f) {
             auto tint = f.Make("c")->gameObject()->AddComponent<Tint>();
             return Started{Tweens::ColorTo(tint, Color(1, 1, 1, 1), d),
                            [tint] { return Floats(tint->color); }};
         },
         {1, 1, 1, 1}},
        {"Fade leaves the hue alone",
         [&](TweenFixture& f) {
             auto tint = f.Make("a")->gameObject()->AddComponent<Tint>();
             // Only alpha goes from 0.9 to 0.1; the other three channels must still be Tint's own
             // defaults.
             return Started{Tweens::Fade(tint, 0.1f, d), [tint] { return Floats(tint->color); }};
         },
         {0.2f, 0.4f, 0.6f, 0.1f}},
        {"OrthoSize",
         [&](TweenFixture& f) {
             auto cam = f.Make("cam")->gameObject()->AddComponent<Camera>();
             return Started{Tweens::OrthoSize(cam, 7.3f, d),
                            [cam] { return std::vector<float>{cam->orthographicSize}; }};
         },
         {7.3f}},
        {"CameraMove",
         [&](TweenFixture& f) {
             auto cam = f.Make("cam2", {0, 0, -10})->gameObject()->AddComponent<Camera>();
             // The end keeps the camera's z of -10, so the move stays in its plane.
             return Started{Tweens::CameraMove(cam, {0.8f, 0.8f, -10}, d),
                            [cam] { return Floats(cam->transform()->position()); }};
         },
         {0.8f, 0.8f, -10}},
        {"To float",
         [&](TweenFixture& f) {
             auto holder = f.Make("f")->gameObject();
             // The getter, the setter and the reader share ownership of the value, because this
             // function returns before the tween has run a frame. The holder object is only there
             // as the tween's target.
             auto value = std::make_shared<float>(0.3f);
             return Started{
                 Tweens::To(
                     holder, [value] { return *value; }, [value](float v) { *value = v; }, 1.1f, d),
                 [value] { return std::vector<float>{*value}; }};
         },
         {1.1f}},
        {"To Vector3",
         [&](TweenFixture& f) {
             auto holder = f.Make("v")->gameObject();
             auto value = std::make_shared<Vector3>(0.3f, 0.1f, 0.2f);
             return Started{Tweens::To(
                                holder, [value] { return *value; }, [value](Vector3 v) { *value = v; },
                                Vector3(0.7f, 1.1f, 2.9f), d),
                            [value] { return Floats(*value); }};
         },
         {0.7f, 1.1f, 2.9f}},
        {"To Color",
         [&](TweenFixture& f) {
             auto holder = f.Make("col")->gameObject();
             // Alpha starts at 0.3, so the row also shows that the fourth channel is driven.
             auto value = std::make_shared<Color>(0.1f, 0.1f, 0.1f, 0.3f);
             return Started{Tweens::To(
                                holder, [value] { return *value; }, [value](Color v) { *value = v; },
                                Color(0.8f, 0.8f, 0.8f, 1), d),
                            [value] { return Floats(*value); }};
         },
         {0.8f, 0.8f, 0.8f, 1}},
    };
    for (Kind& k : kinds) {
        // Names the row in the message of a failed check, as the checks below are the same for the
        // whole table.
        CAPTURE(k.name);
        int completions = 0;
        Started s = k.start(*this);
        // Attached after the start but before a frame has run, so no completion can be missed. The
        // counter is local to this round and the tween ends within it.
        s.tween.OnComplete([&] { ++completions; });
        // Stops the test here if the row made no tween or an earlier one is still running, since
        // the frames below would then prove nothing.
        REQUIRE(Tweens::Count() == 1);
        e.Frame(0.25f);
        // At half time the value must still be on its way; a tween that jumped to its end at once
        // would pass the later checks.
        CHECK(s.read() != k.expected);
        CHECK(completions == 0);
        e.Frame(0.25f);
        CHECK(s.read() == k.expected);
        CHECK(completions == 1);
        // One frame past the end, to catch a second completion or a tween that is kept after
        // finishing.
        e.Frame(0.25f);
        CHECK(completions == 1);
        CHECK(Tweens::Count() == 0);
    }
}
