/*
 * Checks what happens around the end of a tween: its completion action, a coroutine awaiting it,
 * or the next step of a sequence. The tests drive an engine by hand in frames of 0.125 s and
 * compare values, call order and frame numbers. Coroutines and sequences run on an owner, the
 * Host, apart from the objects being moved, so a test can stop one side and watch the other.
 * Tweens are made through static calls, so a fixture, and with it an engine, has to exist before a
 * test makes objects or tweens.
 */
#include <doctest/doctest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/time/Time.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;
using tweentest::TweenFixture;

namespace {
// Runs the timed sequences of a test on an object of its own.
struct Host : Behaviour {};

Host* MakeHost(const char* name = "host") {
    return GameObject::Create(name)->AddComponent<Host>();
}

// What a hand-over looks like frame by frame: where the tool is after each frame, and in which
// frame (and before or after the physics step of it) it finished.
struct Trace {
    std::vector<float> xs, ys;
    // Still -1 after the run if the final call never came.
    int doneFrame = -1;
    bool doneBeforePhysics = false;
    // Floats are compared exactly on purpose: a step that starts one frame late or skips part of a
    // frame changes the lists.
    bool operator==(const Trace& o) const {
        return xs == o.xs && ys == o.ys && doneFrame == o.doneFrame &&
               doneBeforePhysics == o.doneBeforePhysics;
    }
};

// Records whether the physics step of the frame has run yet: a trigger stays on the probe's
// pair every frame.
struct PhysicsClock : Behaviour {
    // Lies before the first frame, so until a stay is reported the clock reads as "physics has not
    // run".
    int lastPhysicsFrame = -1;
    void OnTriggerStay2D(Collider2D&) override { lastPhysicsFrame = Time::frameCount(); }
};

// Neither probe is placed or moved, so the two boxes lie over each other for the whole run and the
// trigger goes on reporting.
PhysicsClock* MakePhysicsClock() {
    GameObject* a = GameObject::Create("probe a");
    a->AddComponent<BoxCollider2D>()->isTrigger = true;
    PhysicsClock* clock = a->AddComponent<PhysicsClock>();
    GameObject::Create("probe b")->AddComponent<BoxCollider2D>();
    return clock;
}
} // namespace

TEST_CASE("a hand-over reads the same frames as completion actions, as awaited tweens or as a sequence") {
    // Move right, then up, then a call: the chain of completions is today's timing, which the
    // other two must keep exactly (each step's first frame, the call's frame and step).
    using Start = std::function<void(Transform*, Host*, std::function<void()>)>;
    const Start chain = [](Transform* t, Host*, std::function<void()> done) {
        // Both are captured by value because this function has returned long before the first move
        // ends, two frames later.
        Tweens::MoveX(t, 1, 0.25f).OnComplete([t, done] { Tweens::MoveY(t, 1, 0.375f).OnComplete(done); });
    };
    const Start awaited = [](Transform* t, Host* host, std::function<void()> done) {
        // The coroutine gets its data as parameters, which are copied into its frame. Captures
        // would live in the temporary lambda, which is gone once this statement ends, while the
        // coroutine is still waiting.
        host->StartCoroutine([](Transform* t, std::function<void()> done) -> Routine {
            co_await Tweens::MoveX(t, 1, 0.25f);
            co_await Tweens::MoveY(t, 1, 0.375f);
            done();
        }(t, done));
    };
    const Start sequence = [](Transform* t, Host* host, std::function<void()> done) {
        // Both moves are made up front here and the second waits in the sequence, whereas the
        // chain makes it only when the first is done.
        Tweens::Sequence(host)
            .Append(Tweens::MoveX(t, 1, 0.25f))
            .Append(Tweens::MoveY(t, 1, 0.375f))
            .AppendCallback(done);
    };
    // Builds a new engine per call, so frame numbers start over and the three traces can be
    // compared directly.
    auto run = [](const Start& start) {
        TweenFixture f;
        PhysicsClock* physics = MakePhysicsClock();
        Host* host = MakeHost();
        Transform* tool = f.Make("tool");
        // Uses up frame 1, so the hand-over starts between frames and frame 2 is the first to move
        // the tool.
        f.e.Frame(0.125f);
        Trace trace;
        start(tool, host, [&trace, physics] {
            trace.doneFrame = Time::frameCount();
            // In frame 6 the clock still reads 5 if the physics step is yet to come, and 5 < 6
            // gives true; after that step it would read 6 and give false.
            trace.doneBeforePhysics = physics->lastPhysicsFrame < Time::frameCount();
        });
        // Samples frames 2 to 9. The call comes in frame 6, at index 4, and the three samples
        // after it show that the tool stays put.
        for (int i = 0; i < 8; ++i) {
            f.e.Frame(0.125f);
            trace.xs.push_back(tool->position().x);
            trace.ys.push_back(tool->position().y);
        }
        return trace;
    };
    const Trace expected = run(chain);
    REQUIRE(expected.doneFrame == 6); // made in frame 1: two frames right, three frames up
    CHECK(expected.doneBeforePhysics);
    CHECK(run(awaited) == expected);
    CHECK(run(sequence) == expected);
}

TEST_CASE_FIXTURE(TweenFixture,
                  "an awaited tween resumes right after its completion action, also when it ends early") {
    Host* host = MakeHost();
    Transform* t = Make("t");
    std::vector<std::string> steps;
    auto await = [&](Tween tween) {
        // The handle is copied into the coroutine's frame, but steps stays a reference to the
        // test's vector, which outlives the wait.
        host->StartCoroutine([](Tween tween, std::vector<std::string>& steps) -> Routine {
            co_await tween;
            steps.push_back("resumed");
        }(tween, steps));
    };

    SUBCASE("completed: the value is at its end and the completion action has run") {
        Tween move = Tweens::MoveX(t, 2, 0.25f).OnComplete([&] { steps.push_back("completed"); });
        await(move);
        Run(0.125f);
        CHECK(steps.empty());
        Run(0.125f);
        CHECK(steps == std::vector<std::string>{"completed", "resumed"});
        CHECK(t->position().x == 2);
    }
    SUBCASE("killed, or its target destroyed: it goes on without the completion") {
        // Lasts longer than the frames run below, so it cannot end by itself and hide a kill or
        // destroy that did nothing.
        Tween move = Tweens::MoveX(t, 2, 1).OnComplete([&] { steps.push_back("completed"); });
        await(move);
        Run(0.125f);
        SUBCASE("killed") {
            // No frame runs between this and the check, so the awaiting coroutine has to resume
            // inside Kill itself.
            move.Kill();
        }
        SUBCASE("target destroyed") {
            Destroy(t->gameObject());
            Run(0.25f); // gone at the end of one frame, noticed in the next one's tween step
        }
        CHECK(steps == std::vector<std::string>{"resumed"});
    }
    SUBCASE("an ended or empty handle goes on at once") {
        await(Tween());
        Tween done = Tweens::MoveX(t, 2, 0);
        Run(0.125f);
        // Again no frame follows: the coroutine runs through to its push within StartCoroutine,
        // because an ended tween gives it nothing to wait for.
        await(done);
        CHECK(steps == std::vector<std::string>{"resumed", "resumed"});
    }
    SUBCASE("a sequence stopped while it waits never resumes, and the tween's end does no harm") {
        Tween move = Tweens::MoveX(t, 2, 0.25f);
        await(move);
        // Only the waiting side goes; the tween belongs to t and still reaches 2.
        host->StopAllCoroutines();
        Run(0.5f);
        CHECK(steps.empty());
        CHECK(t->position().x == 2);
    }
}

TEST_CASE_FIXTURE(TweenFixture,
                  "a kept handle is inert once its tween has ended, in this engine and the next") {
    Transform* t = Make("t");
    int completions = 0;
    Tween kept = Tweens::MoveX(t, 1, 0.25f).OnComplete([&] { ++completions; });
    CHECK(kept);
    CHECK(kept.Duration() == 0.25f);
    Run(0.25f);
    REQUIRE(completions == 1);
    CHECK_FALSE(kept);
    CHECK(kept.Duration() == 0);
    // Nothing reaches the finished tween, nor whatever now lives where it lived.
    Tween next = Tweens::MoveY(t, 1, 0.25f);
    // Each call would leave a mark if it reached the new tween: the action would add 10, the delay
    // would keep y from reaching 1 in time, and the kill would fail the check on next.
    kept.OnComplete([&] { completions += 10; }).SetDelay(5).Kill(true);
    CHECK(next);
    Run(0.25f);
    CHECK(completions == 1);
    CHECK(t->position().y == 1);

    Tween fromThisEngine = Tweens::MoveX(t, 5, 10);
    {
        TweenFixture other;
        Tween there = Tweens::MoveX(other.Make("u"), 1, 10);
        // The handle outlives a change of engine, so it has to find its own tween and leave the
        // one just made in the other engine alone.
        fromThisEngine.Kill(); // the tween of this fixture's engine, not the other's
        CHECK(there);
        CHECK(Tweens::Count() == 1);
    }
    CHECK_FALSE(fromThisEngine);
}

TEST_CASE_FIXTURE(TweenFixture,
                  "a sequence runs its steps in order, joined tweens together, waits as long as asked") {
    Host* host = MakeHost();
    Transform* a = Make("a");
    Transform* b = Make("b");
    std::vector<std::string> calls;
    int completions = 0;
    // With frames of 0.125 s, a moves in frames 1 and 2 and b in frames 1 to 4, as a step lasts as
    // long as its longest tween. The call comes in frame 4, the wait takes frames 5 and 6, and the
    // last move takes 7 and 8, where the sequence completes.
    TweenSequence s =
        Tweens::Sequence(host)
            .Append(Tweens::MoveX(a, 1, 0.25f))
            .Join(Tweens::MoveX(b, 1, 0.5f))
            .AppendCallback([&] { calls.push_back("both moved at " + std::to_string(Time::frameCount())); })
            .AppendInterval(0.25f)
            .Append(Tweens::MoveY(a, 1, 0.25f))
            .OnComplete([&] { ++completions; });
    Run(0.25f);
    CHECK(a->position().x == 1);
    CHECK(b->position().x == doctest::Approx(0.75f)); // out-quad at half time: joined, not after
    CHECK(calls.empty());
    Run(0.25f); // b ends in frame 4, the call runs then
    CHECK(calls == std::vector<std::string>{"both moved at 4"});
    Run(0.25f); // the wait: frames 5 and 6
    CHECK(a->position().y == 0);
    CHECK(s);
    Run(0.125f);
    CHECK(a->position().y > 0);
    CHECK(a->position().y < 1);
    Run(0.125f);
    CHECK(a->position().y == 1);
    CHECK(completions == 1);
    CHECK_FALSE(s);
    CHECK(Tweens::Count() == 0);
}

TEST_CASE_FIXTURE(TweenFixture, "a sequence stops where a chain of completions would") {
    Host* host = MakeHost();
    Transform* tool = Make("tool");
    std::vector<std::string> calls;
    Tween first = Tweens::MoveX(tool, 1, 0.5f);
    // Made now but not started: once appended, it waits for its turn. Its handle is kept so that a
    // subcase can see it end with the sequence.
    Tween second = Tweens::MoveY(tool, 1, 0.5f);
    TweenSequence s = Tweens::Sequence(host)
                          .Append(first)
                          .AppendCallback([&] { calls.push_back("call"); })
                          .Append(second)
                          .OnComplete([&] { calls.push_back("complete"); });
    Run(0.25f);
    // The third one, besides the two moves, is the sequence itself.
    CHECK(Tweens::Count() == 3); // the later step waits, counted

    SUBCASE("its owner is destroyed: it ends with its tweens, where they are") {
        Destroy(host->gameObject());
        // Two more frames would bring the first move to its full 0.5 s and x to 1, so x < 1 below
        // shows that it was stopped before that.
        Run(0.25f);
        CHECK_FALSE(first);
        CHECK_FALSE(second);
        CHECK(tool->position().x < 1);
    }
    SUBCASE("a kill of the owner's tweens stops it too") {
        // The sequence counts as a tween on its owner. The two moves act on the tool, so they are
        // not part of this count.
        CHECK(Tweens::Kill(host->gameObject()) == 1);
    }
    SUBCASE("one of its tweens is killed") {
        first.Kill();
    }
    SUBCASE("the target of one of its tweens is destroyed") {
        Destroy(tool->gameObject());
    }
    // Longer than the whole sequence of 1 s, so a step that had survived would show up in calls or
    // in the count.
    Run(2);
    CHECK(calls.empty());
    CHECK_FALSE(s);
    CHECK(Tweens::Count() == 0);
}

TEST_CASE_FIXTURE(TweenFixture, "a sequence killed with completion runs every step left to its end, once") {
    Host* host = MakeHost();
    Transform* tool = Make("tool");
    std::vector<std::string> calls;
    TweenSequence s = Tweens::Sequence(host)
                          .Append(Tweens::MoveX(tool, 1, 0.5f).OnComplete([&] { calls.push_back("x"); }))
                          .AppendCallback([&] { calls.push_back("call"); })
                          .AppendInterval(3)
                          .Append(Tweens::MoveY(tool, 1, 0.5f).OnComplete([&] { calls.push_back("y"); }))
                          .OnComplete([&] { calls.push_back("complete"); });
    Run(0.25f);
    // Finishes the move under way, makes the call, skips the 3 s wait and runs the second move to
    // its end, all before returning. The tweens' own completion actions run in step order, ahead
    // of the sequence's.
    s.Kill(true);
    CHECK(calls == std::vector<std::string>{"x", "call", "y", "complete"});
    CHECK(tool->position() == Vector3(1, 1, 0));
    // The sequence has ended, so this finds nothing and no action runs twice.
    s.Kill(true);
    Run(1);
    CHECK(calls.size() == 4);
    CHECK(Tweens::Count() == 0);
}

TEST_CASE_FIXTURE(TweenFixture,
                  "an awaited sequence resumes as its last step completes; misuse logs and runs on") {
    Host* host = MakeHost();
    Transform* t = Make("t");
    LogCapture log;
    bool resumed = false;
    host->StartCoroutine([](Host* host, Transform* t, bool& resumed) -> Routine {
        co_await Tweens::Sequence(host).Append(Tweens::MoveX(t, 1, 0.25f)).Append(Tweens::MoveY(t, 1, 0.25f));
        // Reads the position at the moment of resuming: true only if both moves are already at
        // their ends by then.
        resumed = t->position() == Vector3(1, 1, 0);
    }(host, t, resumed));
    Run(0.5f);
    CHECK(resumed);

    // A tween that has run already runs on its own; a sequence without an owner does nothing.
    Tween running = Tweens::MoveX(t, 3, 0.25f);
    Run(0.125f);
    // The sequence refuses the tween with a warning and leaves it alone, so it still reaches 3 on
    // its own time.
    Tweens::Sequence(host).Append(running);
    CHECK(log.Contains(LogLevel::Warning, "cannot join a sequence"));
    Run(0.125f);
    CHECK(t->position().x == 3);
    // Without an owner the sequence is over from the start, which is why its handle already tests
    // false.
    TweenSequence orphan = Tweens::Sequence(nullptr).Append(Tweens::MoveY(t, 5, 0.125f));
    CHECK(log.Contains(LogLevel::Warning, "sequence has no owner"));
    CHECK_FALSE(orphan);
    Run(0.25f);
    CHECK(t->position().y == 1); // appended to an ended sequence: killed with it
}
