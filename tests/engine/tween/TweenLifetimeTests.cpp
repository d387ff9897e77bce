/*
 * Covers the ways a tween can end other than by running out: killed, completed early, or gone with
 * its target, scene or engine, and also what bad input does. Tests start tweens, run part of their
 * duration, end some and then run well past the rest, so that a tween wrongly left alive would
 * show in a value, a log entry or the count. Tweens are found through static calls by component,
 * object, transform or id. Where a test expects silence or a warning, a LogCapture must exist
 * before the step that may log.
 */
#include <doctest/doctest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;
using tweentest::Tint;
using tweentest::TweenFixture;

TEST_CASE_FIXTURE(TweenFixture, "kills stop tweens where they are without completing them") {
    Transform* girl = Make("girl");
    auto tint = girl->gameObject()->AddComponent<Tint>();
    Transform* tick = Make("tick");
    Transform* other = Make("other");
    std::vector<std::string> completed;
    // Makes a completion action that logs a name. The name is captured by value, as this call's
    // parameter is gone when the action runs; it points to a string literal, which stays valid.
    auto note = [&](const char* n) { return [&completed, n] { completed.push_back(n); }; };
    Tweens::MoveX(girl, 1, 0.5f).OnComplete(note("girl move"));
    Tweens::Fade(tint, 0, 0.5f).OnComplete(note("girl fade"));
    Tweens::Scale(tick, 0.7f, 0.5f).SetId("tick").OnComplete(note("tick"));
    Tweens::MoveY(other, 1, 0.5f).SetId(7).OnComplete(note("other"));
    e.Frame(0.25f);
    // Taken halfway, 0.25 s into 0.5 s, so a killed tween must hold a value that is neither its
    // start nor its end.
    const float girlX = girl->position().x, tickScale = tick->localScale().x, otherY = other->position().y;

    // Killed tweens keep their value and never complete; the others run on to their ends.
    auto runOut = [&](std::vector<std::string> expected) {
        // Far more than the 0.25 s left. Survivors end in the same frame and complete in the order
        // they were made, which is the order the expected lists use.
        Run(1);
        CHECK(completed == expected);
        CHECK(Tweens::Count() == 0);
    };

    SUBCASE("by component: only that component's tweens") {
        CHECK(Tweens::Kill(tint) == 1);
        CHECK(Tweens::IsTweening(girl));
        CHECK_FALSE(Tweens::IsTweening(tint));
        CHECK(Tweens::Count() == 3);
        float alpha = tint->color.a;
        runOut({"girl move", "tick", "other"});
        CHECK(tint->color.a == alpha);
    }
    SUBCASE("by object: its transform's and its components' tweens") {
        // Two, because the object stands for its transform and its components together: the move
        // and the fade.
        CHECK(Tweens::Kill(girl->gameObject()) == 2);
        CHECK_FALSE(Tweens::IsTweening(girl->gameObject()));
        CHECK(Tweens::IsTweening(tick->gameObject())); // a transform tween is a tween on the object
        CHECK(Tweens::Count() == 2);
        runOut({"tick", "other"});
        CHECK(girl->position().x == girlX);
    }
    SUBCASE("by transform: only the transform's tweens") {
        // One, although the fade sits on the same object: its target is the tint, so it runs on.
        CHECK(Tweens::Kill(girl) == 1);
        runOut({"girl fade", "tick", "other"});
        CHECK(girl->position().x == girlX);
    }
    SUBCASE("by string and int id") {
        CHECK(Tweens::Kill("tick") == 1);
        CHECK(Tweens::Kill(7) == 1);
        CHECK(Tweens::Kill(8) == 0);
        // An object's name is not an id; this object's tween was given the number 7.
        CHECK(Tweens::Kill("other") == 0);
        CHECK(Tweens::Count() == 2);
        runOut({"girl move", "girl fade"});
        CHECK(tick->localScale().x == tickScale);
        CHECK(other->position().y == otherY);
    }
    SUBCASE("all") {
        CHECK(Tweens::KillAll() == 4);
        CHECK(Tweens::Count() == 0);
        runOut({});
        CHECK(girl->position().x == girlX);
        CHECK(tick->localScale().x == tickScale);
    }
}

TEST_CASE_FIXTURE(TweenFixture, "kill with completion jumps to the end and runs each completion once") {
    Transform* a = Make("a");
    Transform* b = Make("b");
    int completions = 0;
    Tweens::MoveX(a, 1.3f, 0.5f).OnComplete([&] { ++completions; });
    Tweens::MoveX(b, 2.6f, 0.5f).SetDelay(1).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    e.Frame(0.125f);
    // The tween on b is still in its delay of 1 s. It was made at x = 0 but ends at 0.4 below, so
    // it takes its start value only when it first runs, not when it is made.
    b->SetPosition({0.4f, 0, 0});
    CHECK(Tweens::KillAll(true) == 2);
    CHECK(a->position().x == 1.3f);
    CHECK(b->position().x == 0.4f); // an even yoyo ends where it started
    CHECK(completions == 2);
    Run(1);
    CHECK(completions == 2);
    // The first call left nothing behind to complete again.
    CHECK(Tweens::KillAll(true) == 0);
}

TEST_CASE_FIXTURE(TweenFixture, "completion actions may make, kill and complete tweens") {
    Transform* a = Make("a");
    Transform* b = Make("b");
    Transform* c = Make("c");
    std::vector<std::string> log;
    SUBCASE("a tween made in a completion runs to its end") {
        Tweens::MoveX(a, 1, 0.25f).OnComplete([&] {
            log.push_back("a");
            Tweens::MoveX(a, 2, 0.25f).OnComplete([&] {
                log.push_back("a2");
                Tweens::Scale(a, 3, 0.25f).OnComplete([&] { log.push_back("a3"); });
            });
            // Enough new tweens to outgrow any list being walked right now.
            for (int i = 0; i < 16; ++i)
                Tweens::LocalRotateZ(c, float(i), 0.25f).SetId(i);
        });
        // Made after the one on a, so it comes later in the walk during which the completion above
        // adds its tweens.
        Tweens::MoveX(b, 1, 0.5f); // still running after the completion above
        Run(1);
        CHECK(log == std::vector<std::string>{"a", "a2", "a3"});
        CHECK(a->position().x == 2);
        CHECK(a->localScale().x == 3);
        CHECK(b->position().x == 1);
        // The 16 rotations end in the same frame and write the same angle in the order they were
        // made, so the last one, with i = 15, wins.
        CHECK(c->localEulerZ() == 15);
    }
    SUBCASE("kill all from a completion, the tween just made there included") {
        Tweens::MoveX(b, 1, 1).OnComplete([&] { log.push_back("b"); });
        Tweens::MoveX(a, 1, 0.25f).OnComplete([&] {
            log.push_back("a");
            Tweens::MoveX(c, 1, 0.25f).OnComplete([&] { log.push_back("c"); });
            // Takes b's running tween and c's, which has not had a frame yet, so c must still be
            // at 0 afterwards.
            Tweens::KillAll();
            // Must not run the action that is running now a second time; the log would then hold
            // "a" twice.
            Tweens::Kill(a->gameObject(), true); // the tween completing right now
        });
        Run(2);
        CHECK(log == std::vector<std::string>{"a"});
        CHECK(c->position().x == 0);
        CHECK(Tweens::Count() == 0);
    }
    SUBCASE("complete all from a completion; tweens those completions make survive") {
        Tweens::MoveX(b, 1.9f, 1).OnComplete([&] {
            log.push_back("b");
            Tweens::MoveY(b, 2.5f, 0.25f).OnComplete([&] { log.push_back("b2"); });
        });
        Tweens::MoveX(a, 1, 0.25f).OnComplete([&] {
            log.push_back("a");
            Tweens::MoveX(c, 1.1f, 5).OnComplete([&] { log.push_back("c"); });
            // Completes b and then c, in the order they were made. The MoveY that b's completion
            // makes meanwhile is not part of this round, so one tween is left after the frame.
            Tweens::KillAll(true);
        });
        e.Frame(0.25f);
        CHECK(log == std::vector<std::string>{"a", "b", "c"});
        CHECK(b->position().x == 1.9f);
        CHECK(c->position().x == 1.1f);
        CHECK(Tweens::Count() == 1);
        Run(0.5f);
        CHECK(log.back() == "b2");
        CHECK(b->position().y == 2.5f);
    }
}

TEST_CASE_FIXTURE(TweenFixture, "a tween whose target is destroyed ends silently") {
    Transform* t = Make("t");
    auto tint = Make("tinted")->gameObject()->AddComponent<Tint>();
    auto cam = Make("cam")->gameObject()->AddComponent<Camera>();
    int completions = 0;
    auto count = [&] { ++completions; };
    Tweens::Move(t, {1, 1, 0}, 0.5f).OnComplete(count);
    Tweens::Fade(tint, 0, 0.5f).OnComplete(count);
    // The delay is longer than the frame run before the destroy, so this tween loses its target
    // while it is still waiting.
    Tweens::OrthoSize(cam, 8, 0.5f).SetDelay(0.25f).OnComplete(count);
    // A value tween whose setter reaches into the component through a raw pointer: after the
    // destroy it must never be called (the sanitizer build catches a use after free).
    Tweens::To(
        tint, [tint] { return tint->color.r; }, [tint](float v) { tint->color.r = v; }, 0, 0.5f)
        .OnComplete(count);
    e.Frame(0.125f);
    Destroy(t->gameObject());
    // Destroys the component only and leaves its object alive, which must end both the fade and
    // the value tween that target it.
    Destroy(tint);
    Destroy(cam->gameObject());
    // Starts listening after the destroys, so the empty log covers the frames in which the tweens
    // find their targets gone.
    LogCapture log;
    Run(1);
    CHECK(completions == 0);
    CHECK(Tweens::Count() == 0);
    CHECK(log.Lines().empty());
}

TEST_CASE_FIXTURE(TweenFixture, "a scene load ends the old scene's tweens silently") {
    Transform* t = Make("t");
    int completions = 0;
    Tweens::Move(t, {1, 1, 0}, 0.5f).OnComplete([&] { ++completions; });
    e.LoadSceneNow("T");
    // Twice the tween's duration, so a survivor would have completed by now.
    Run(1);
    CHECK(completions == 0);
    CHECK(Tweens::Count() == 0);
}

TEST_CASE("a new engine starts with no tweens from the last one") {
    {
        // Lives only in this block, and its tween of 5 s is still running when the engine goes, so
        // leftovers would show in the second engine's count.
        TweenFixture first;
        Tweens::Move(first.Make("t"), {1, 1, 0}, 5);
        CHECK(Tweens::Count() == 1);
    }
    TweenFixture second;
    CHECK(Tweens::Count() == 0);
}

TEST_CASE_FIXTURE(TweenFixture, "bad tween input logs and the frame goes on") {
    LogCapture log;
    Transform* t = Make("t");
    int completions = 0;
    SUBCASE("no target") {
        // Still returns a handle that takes the chained calls, so a caller need not check for a
        // missing target first.
        Tweens::Move(nullptr, {1, 1, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Tweens::Fade(nullptr, 0, 0.5f);
        // Spelled-out function types let empty functions be passed here. One call gives two
        // messages: the missing target and the missing getter or setter.
        Tweens::To(Ref<Object>(), std::function<float()>(), std::function<void(float)>(), 1.f, 0.5f);
        CHECK(log.Count("has no target") == 3);
        CHECK(log.Contains(LogLevel::Warning, "no getter or setter"));
        Run(1);
        CHECK(completions == 0);
        CHECK(Tweens::Count() == 0);
    }
    SUBCASE("negative duration and delay, no jumps, no loops: done at once with the end value") {
        // Each of the three bad values gets its own warning, yet the tween is made and completes
        // in the first frame.
        Tweens::MoveX(t, 2, -1).SetDelay(-3).SetLoops(0).OnComplete([&] { ++completions; });
        Tweens::Jump(t, {2, 2, 0}, 1, 0, 0.5f);
        CHECK(log.Contains(LogLevel::Warning, "duration -1"));
        CHECK(log.Contains(LogLevel::Warning, "delay -3"));
        CHECK(log.Contains(LogLevel::Warning, "loop count 0"));
        CHECK(log.Contains(LogLevel::Warning, "0 jumps"));
        e.Frame(0.125f);
        CHECK(completions == 1);
        Run(0.5f);
        // The jump arrives at its end point even though it was asked for 0 jumps.
        CHECK(t->position() == Vector3(2, 2, 0));
    }
    SUBCASE("a throwing setter ends its tween with an error; a throwing completion is logged") {
        Transform* u = Make("u");
        Tweens::To(
            t, [] { return 0.f; }, [](float) { throw std::runtime_error("setter broke"); }, 1.f, 0.5f);
        Tweens::MoveX(u, 1, 0.25f).OnComplete([] { throw std::runtime_error("completion broke"); });
        Run(1);
        CHECK(log.Count("setter broke") == 1);
        CHECK(log.Count("completion broke") == 1);
        // The other tween's failing setter did not stop this one, and its own completion threw
        // only after the end value was set.
        CHECK(u->position().x == 1);
        CHECK(Tweens::Count() == 0);
    }
}
