/*
 * Steps an engine through short frames and checks the value each tween has reached, for easing,
 * time scale, delay, loops, jump arcs and z rotation. A case makes its transforms, starts tweens
 * on them, then lets time pass with e.Frame for one frame or Run for a longer stretch, and reads
 * the transform back. The frame lengths are binary fractions such as 0.125 or 1/256, so their sums
 * carry no rounding error. That is why end values can be compared with == while values on the way
 * use Approx.
 */
#include <doctest/doctest.h>

#include <cmath>
#include <vector>

#include "engine/time/Time.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;
using tweentest::TweenFixture;

TEST_CASE_FIXTURE(TweenFixture, "a tween eases out-quad unless told otherwise") {
    Transform* a = Make("a");
    Transform* b = Make("b");
    Tweens::MoveX(a, 4, 1);
    Tweens::MoveX(b, 4, 1).SetEase(Ease::Linear);
    e.Frame(0.25f);
    // Out-quad at a quarter of the time gives 1 - 0.75 * 0.75 = 0.4375, so a is already at 1.75
    // while the linear b is at 1.
    CHECK(a->position().x == doctest::Approx(4 * Ease::OutQuad(0.25f)));
    CHECK(b->position().x == doctest::Approx(1));
    e.Frame(0.25f);
    // Half the time gives 1 - 0.5 * 0.5 = 0.75 of the way, so 3 of 4 units.
    CHECK(a->position().x == doctest::Approx(3));
    CHECK(b->position().x == doctest::Approx(2));
}

TEST_CASE_FIXTURE(TweenFixture, "game time scale 0 holds tweens and their delays; real-time tweens go on") {
    Transform* game = Make("game");
    Transform* delayed = Make("delayed");
    Transform* real = Make("real");
    int completions = 0;
    Tweens::MoveX(game, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Tweens::MoveX(delayed, 1, 0.5f).SetDelay(0.25f).OnComplete([&] { ++completions; });
    // SetUpdate(true) puts the tween on real time, so the time scale does not slow or stop it.
    Tweens::MoveX(real, 1, 0.5f).SetUpdate(true).OnComplete([&] { ++completions; });
    // Gives the two scaled tweens a start before the stop: game is a quarter through its 0.5 s,
    // delayed has used half of its 0.25 s delay.
    e.Frame(0.125f);
    Time::SetTimeScale(0);
    Run(1);
    CHECK(game->position().x == doctest::Approx(0.25));
    CHECK(delayed->position().x == 0);
    CHECK(real->position().x == 1);
    // The one completion is that of the real-time tween.
    CHECK(completions == 1);
    // Held tweens do not rewrite their value, so code may still place the object by hand.
    game->SetPosition({-3, 0, 0});
    e.Frame(0.125f);
    CHECK(game->position().x == -3);

    Time::SetTimeScale(1);
    // game had 0.375 s left and finishes at its absolute target, wherever it was moved meanwhile.
    // delayed has had 0.125 + 0.5 = 0.625 s of the 0.75 s it needs, so completions stops at 2
    // until the next Run.
    Run(0.5f);
    CHECK(game->position().x == 1);
    CHECK(completions == 2);
    Run(0.25f);
    CHECK(delayed->position().x == 1);
    CHECK(completions == 3);
}

TEST_CASE_FIXTURE(TweenFixture, "a delayed tween takes its start value when the delay is over") {
    Transform* t = Make("t");
    int completions = 0;
    Tweens::MoveY(t, 2, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    e.Frame(0.25f);
    CHECK(t->position().y == 0);
    t->SetPosition({0, 1, 0}); // moved during the delay: the tween starts from here
    // The delay ends exactly with this frame, so no time is left for the tween and y is still the
    // start value of 1.
    e.Frame(0.25f);
    CHECK(t->position().y == 1);
    e.Frame(0.25f);
    // Half-way from 1 to 2. A start value taken when the tween was created, 0, would give 1 here.
    CHECK(t->position().y == doctest::Approx(1.5));
    e.Frame(0.25f);
    CHECK(t->position().y == 2);
    CHECK(completions == 1);
}

TEST_CASE_FIXTURE(TweenFixture, "a delay longer than a frame carries the rest of that frame into the tween") {
    Transform* t = Make("t");
    Tweens::MoveX(t, 1, 1).SetDelay(0.125f).SetEase(Ease::Linear);
    // The delay uses up 0.125 s of this 0.25 s frame, and the other 0.125 s already moves the
    // tween. Dropping the rest would leave x at 0 and make the motion depend on the frame length.
    e.Frame(0.25f);
    CHECK(t->position().x == doctest::Approx(0.125));
}

TEST_CASE_FIXTURE(TweenFixture, "loops: restart replays, yoyo comes back, -1 never completes") {
    SUBCASE("restart three times") {
        Transform* t = Make("t");
        int completions = 0;
        Tweens::MoveX(t, 1, 0.5f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completions; });
        Run(0.75f); // half-way through the second play
        CHECK(t->position().x == doctest::Approx(0.5));
        // 1.25 s in all, which is half-way through the third play. Two plays have ended by now
        // without a completion, as OnComplete belongs to the whole set of loops.
        Run(0.5f);
        CHECK(t->position().x == doctest::Approx(0.5));
        CHECK(completions == 0);
        Run(0.25f);
        CHECK(t->position().x == 1);
        CHECK(completions == 1);
    }
    SUBCASE("yoyo twice ends where it began") {
        // Neither 0.3 nor 1.7 is exact in binary, so the == checks below pass only if the way back
        // ends on the start value itself and not on a rounded sum.
        Transform* t = Make("t", {0.3f, 0, 0});
        int completions = 0;
        Tweens::MoveX(t, 1.7f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
            ++completions;
        });
        Run(0.5f);
        CHECK(t->position().x == doctest::Approx(1.7));
        Run(0.25f);
        CHECK(t->position().x == doctest::Approx(1.0));
        Run(0.25f);
        CHECK(t->position().x == 0.3f);
        CHECK(completions == 1);
        // A finished tween no longer writes, so further time leaves the object where it is.
        Run(0.5f);
        CHECK(t->position().x == 0.3f);
    }
    SUBCASE("yoyo three times ends at the end value") {
        Transform* t = Make("t");
        // Forth, back and forth again: an odd number of yoyo loops ends at the target, an even
        // number at the start.
        Tweens::MoveX(t, 1.7f, 0.5f).SetLoops(3, LoopType::Yoyo);
        Run(1.5f);
        CHECK(t->position().x == 1.7f);
        CHECK(Tweens::Count() == 0);
    }
    SUBCASE("infinite") {
        Transform* t = Make("t");
        int completions = 0;
        Tweens::LocalRotateZ(t, 90, 0.25f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] {
            ++completions;
        });
        // 10.125 s is 40 whole turns of 0.25 s plus half of one, hence 45 of 90 degrees.
        Run(10.125f);
        CHECK(t->localEulerZ() == doctest::Approx(45));
        CHECK(completions == 0);
        CHECK(Tweens::Count() == 1);
    }
}

TEST_CASE_FIXTURE(TweenFixture,
                  "a jump hops the asked number of times at the asked height and lands on the target") {
    struct Row {
        int jumps;
        float power;
        Vector3 end;
    };
    for (Row row :
         {Row{3, 2.f, {3, 0, 0}}, Row{1, 1.5f, {3.25f, 0.53f, 0}}, Row{4, 0.5f, {-1.1f, -2.3f, 0}}}) {
        CAPTURE(row.jumps);
        Transform* t = Make("j");
        Vector3 start = t->position();
        Tweens::Jump(t, row.end, row.power, row.jumps, 1).SetEase(Ease::Linear);
        // Height above the straight line from start to end, sampled finely.
        std::vector<float> lift;
        // 256 steps of 1/256 s add up to exactly 1 s, so the last frame is the one that lands.
        for (int i = 0; i < 256; ++i) {
            e.Frame(1 / 256.f);
            Vector3 p = t->position();
            // The share of the way covered is read from x, so a row's end must differ from the
            // start in x or this divides by zero.
            float along = (p.x - start.x) / (row.end.x - start.x);
            lift.push_back(p.y - (start.y + (row.end.y - start.y) * along));
        }
        int peaks = 0;
        float highest = 0, lowest = 0;
        for (std::size_t i = 1; i + 1 < lift.size(); ++i) {
            // Strict on the left and not on the right, so two equal samples at a top, such as 1,
            // 2, 2, 1, count as one peak.
            if (lift[i] > lift[i - 1] && lift[i] >= lift[i + 1]) ++peaks;
            highest = std::max(highest, lift[i]);
            lowest = std::min(lowest, lift[i]);
        }
        CHECK(peaks == row.jumps);
        // A sample may fall just beside the true top, so the height is allowed 1 percent.
        CHECK(highest == doctest::Approx(row.power).epsilon(0.01));
        CHECK(lowest > -1e-4f);
        CHECK(t->position() == row.end);
    }
}

TEST_CASE_FIXTURE(TweenFixture, "a z rotation turns the short way round") {
    Transform* t = Make("t");
    t->SetLocalEulerZ(350);
    // From 350 to 10 the short way is +20 degrees through 360; a plain interpolation would go back
    // by 340.
    Tweens::LocalRotateZ(t, 10, 1).SetEase(Ease::Linear);
    e.Frame(0.25f);
    CHECK(t->localEulerZ() == doctest::Approx(355));
    e.Frame(0.25f);
    // Half-way is 360, which may be read as 360 or as 0; fmod folds both to 0.
    CHECK(std::fmod(t->localEulerZ(), 360.f) == doctest::Approx(0).epsilon(1e-4));
    Run(0.5f);
    CHECK(t->localEulerZ() == 10);
}
