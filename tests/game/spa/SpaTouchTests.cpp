/*
 * Plays single steps of the spa by pointer and measures what each touch does to tools, patches,
 * hairs and cream. LiveSpa has the bot play up to the wanted step, then the test takes over with
 * Press, Glide, Rub and ReleaseHere. Progress is read from sprite alphas and list sizes, control
 * from the script's State: selectedItem names the tool in the hand and stop tells that a sequence
 * is running. Many expected numbers count frames, so an additional frame or a pointer that does
 * not move can change a result.
 */
#include <doctest/doctest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SoundManager.h"
#include "tests/game/spa/SpaBot.h"

using namespace engine;
using namespace game;

namespace {
// Compares x and y separately and ignores z, so sorting depth does not matter. The tolerance
// describes a square around the point, not a circle.
bool Near(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

// One renderer on another layer is enough for false; an object without any sprite renderer gives
// true.
bool AllOnLayer(GameObject* go, SortingLayer layer) {
    for (SpriteRenderer* sr : go->GetComponentsInChildren<SpriteRenderer>(true))
        if (sr->sortingLayer != layer) return false;
    return true;
}

float FoamAlpha(const SpaScript::ObjectRef& foam) {
    return AlphaOf(foam);
}

// A spa whose `step` is live, played there by the bot.
struct LiveSpa : SpaFixture {
    // Members are built before the constructor body runs, so the bot is bound to the fixture
    // before Open has loaded the scene.
    SpaBot bot{*this};
    explicit LiveSpa(int step) {
        Open();
        bot.PlayUntilLive(step);
    }
    // Rubs the pointer around `at` for `frames` frames, moving every frame.
    void Rub(Vector3 at, int frames) {
        // The pointer jumps between 0.2 right and 0.2 left of the spot, so it moves 0.4 from one
        // rubbing frame to the next. A held pointer would have no effect on the patches.
        for (int i = 0; i < frames; ++i)
            MoveTo(at + Vector3{++phase % 2 ? 0.2f : -0.2f, 0, 0});
    }
    // Kept across calls so that repeated Rub(at, 1) still alternates: phase 1 goes right, phase 2
    // left. A counter local to the call would put the pointer on the same spot each time, which
    // counts as holding still.
    int phase = 0;
};
} // namespace

TEST_CASE("a tool keeps the grab offset: taken by its handle it does not jump under the finger") {
    LiveSpa f(1);
    GameObject* remover = f.Spa().pimpleRemover.Get();
    const Vector3 home = remover->transform()->position();
    const Vector3 grip = SpaFixture::Centre(remover); // the middle of the handle, off the loop
    // The grip has to be more than 0.5 from the tool's origin on some axis; with the two close
    // together, a tool that jumped under the finger would pass unnoticed.
    REQUIRE_FALSE(Near(grip, home, 0.5f));
    f.Press(grip);
    CHECK(f.Spa().State().selectedItem == remover);
    CHECK(Near(remover->transform()->position(), home));
    f.Glide(grip + Vector3{1.2f, -0.4f, 0}, 6);
    CHECK(Near(remover->transform()->position(), home + Vector3{1.2f, -0.4f, 0}, 0.01f));
    // The offset is position minus finger at the pick. Adding it to the moving finger gives the
    // tool's place, hence a shift of (1.2, -0.4) for both.
    CHECK(Near(f.Spa().State().offset, home - grip, 0.01f));
}

TEST_CASE("while dragged the shower's x stays within minX..maxX and its y follows the finger; the tweezer is "
          "not clamped") {
    SUBCASE("shower") {
        LiveSpa f(4);
        SpaScript& spa = f.Spa();
        GameObject* shower = spa.shower.Get();
        f.Press(SpaFixture::Centre(shower));
        // The vertical grab offset, taken after the press, so that y can be predicted later as
        // finger plus dy.
        const float dy = shower->transform()->position().y - SpaFixture::WorldOf(f.pointer).y;
        for (float x : {-12.f, 12.f}) {
            Vector3 target{x, -1.f, 0};
            for (int i = 0; i < 8; ++i) {
                // Eight equal steps, 1.5 units each for a target of 12, let the limits be checked
                // in each frame and not just at the end.
                f.MoveTo(Vector3{target.x * (i + 1) / 8, target.y, 0});
                float sx = shower->transform()->position().x;
                CHECK(sx >= spa.minX);
                CHECK(sx <= spa.maxX);
            }
            // The finger ends at 12 units to either side, beyond the allowed range, so the shower
            // must rest on the limit itself.
            CHECK(shower->transform()->position().x == (x < 0 ? spa.minX : spa.maxX));
            CHECK(shower->transform()->position().y == doctest::Approx(-1.f + dy).epsilon(1e-3));
        }
    }
    SUBCASE("tweezer") {
        LiveSpa f(2);
        GameObject* tweezer = f.Spa().tweezer.Get();
        f.Press(SpaFixture::Centre(tweezer));
        f.Glide({-7.5f, -5, 0}, 10);
        CHECK(tweezer->transform()->position().x == doctest::Approx(-7.5f).epsilon(1e-3));
    }
}

TEST_CASE("a finger held still over a patch does nothing; a continuous drag acts on every second frame") {
    LiveSpa f(3);
    SpaScript& spa = f.Spa();
    GameObject* bar = spa.State().soapObject;
    REQUIRE(bar);
    f.Press(SpaFixture::Centre(bar));
    const Vector3 onPatch = SpaFixture::Centre(spa.dirt[1]);
    f.Glide(onPatch, 10);
    f.Frame(); // the first still frame still sees the last move
    const float before = FoamAlpha(spa.soapFoam[1]);
    f.Frames(60);
    CHECK(FoamAlpha(spa.soapFoam[1]) == before);
    f.Rub(onPatch, 20);
    // Twenty moving frames with an effect on every second one make ten steps of 0.01, a rise of
    // 0.1.
    CHECK(FoamAlpha(spa.soapFoam[1]) == doctest::Approx(before + 10 * 0.01f).epsilon(1e-4));
}

TEST_CASE("the soap lathers every patch it covers in the same frame; the shower rinses one patch per frame") {
    SUBCASE("lather") {
        LiveSpa f(3);
        SpaScript& spa = f.Spa();
        f.Press(SpaFixture::Centre(spa.State().soapObject));
        // Between the two forehead patches the bar covers both.
        const Vector3 both = (SpaFixture::Centre(spa.dirt[0]) + SpaFixture::Centre(spa.dirt[4])) / 2;
        f.Glide(both, 12);
        const float a0 = FoamAlpha(spa.soapFoam[0]), a4 = FoamAlpha(spa.soapFoam[4]);
        f.Rub(both, 20);
        // Twenty frames give about ten steps of 0.01. The bound of 0.09 leaves room for one step
        // less, depending on which frame the alternation starts with.
        CHECK(FoamAlpha(spa.soapFoam[0]) - a0 >= 0.09f);
        CHECK(FoamAlpha(spa.soapFoam[0]) - a0 ==
              doctest::Approx(FoamAlpha(spa.soapFoam[4]) - a4).epsilon(1e-4));
    }
    SUBCASE("rinse") {
        LiveSpa f(4);
        SpaScript& spa = f.Spa();
        REQUIRE(spa.dirt.size() == 5); // every patch is back for the rinse
        CHECK(FoamAlpha(spa.soapFoam[0]) == 1);
        CHECK(FoamAlpha(spa.soapFoam[4]) == 1);
        f.Press(SpaFixture::Centre(Child(spa.shower.Get(), 0)));
        const Vector3 both = (SpaFixture::Centre(spa.dirt[0]) + SpaFixture::Centre(spa.dirt[4])) / 2;
        f.Glide({both.x, both.y - 4, 0}, 6);
        f.Glide(both, 6);
        f.Rub(both, 20);
        // Only the first patch in list order under the spray: its dirt fades by 0.1, its foam by 0.01.
        CHECK(FoamAlpha(spa.soapFoam[0]) < 0.95f);
        // Ten effective steps take the dirt from 1 to 0 at 0.1 each, while the foam only drops to
        // about 0.9. Patch 4 lies under the same spray but keeps both values at 1, because the
        // first match ends the frame's work.
        CHECK(AlphaOf(spa.dirt[0]) == 0);
        CHECK(FoamAlpha(spa.soapFoam[4]) == 1);
        CHECK(AlphaOf(spa.dirt[4]) == 1);
    }
}

TEST_CASE("the first rinsed patch hides every dark circle at once") {
    LiveSpa f(4);
    SpaScript& spa = f.Spa();
    f.Press(SpaFixture::Centre(Child(spa.shower.Get(), 0)));
    const Vector3 patch = SpaFixture::Centre(spa.dirt[1]);
    f.Glide(patch, 8);
    // A hundred frames are about fifty steps, which leaves foam on the patch at 0.01 a step. Its
    // dirt is gone long before, yet the patch is still in the list, so it is the foam that decides
    // when it counts as rinsed.
    f.Rub(patch, 100);
    REQUIRE(spa.dirt.size() == 5);
    CHECK(spa.darkCircle[0]->activeSelf());
    CHECK(spa.darkCircle[1]->activeSelf());
    int frames = 0;
    // Rubs one frame at a time to stop right at the removal. About a hundred frames should be
    // left; the cap of 200 ends the loop if the patch never goes.
    while (spa.dirt.size() == 5 && frames++ < 200)
        f.Rub(patch, 1);
    CHECK(spa.dirt.size() == 4);
    CHECK_FALSE(spa.darkCircle[0]->activeSelf());
    CHECK_FALSE(spa.darkCircle[1]->activeSelf());
}

TEST_CASE(
    "the cream reaches exactly 1 after twelve strokes and exactly 0 after the wash; only its alpha changes") {
    LiveSpa f(5);
    SpaScript& spa = f.Spa();
    // The bot dips the brush; then the face is painted by hand.
    f.bot.Act();
    // Waits until the dip has finished and input is free again, since a brush pressed while stop
    // is set would not be picked.
    for (int i = 0; i < 300 && !(spa.State().applyCream && !spa.State().stop); ++i)
        f.Frame();
    REQUIRE(spa.State().applyCream);
    auto* cream = spa.faceCream->GetComponent<SpriteRenderer>();
    REQUIRE(cream->color == Color(1, 1, 1, 0));
    f.Press(SpaFixture::Centre(Child(spa.brush.Get(), 1)));
    const Vector3 face = SpaFixture::Centre(Child(spa.face.Get(), 0));
    // Every frame from the pick on: the strokes that change the cream until the hand-over.
    int strokes = 0;
    float last = cream->color.a;
    const Vector3 from = SpaFixture::WorldOf(f.pointer);
    for (int i = 0; i < 200 && spa.State().useBrush; ++i) {
        // Frames 0 to 9 carry the finger in tenths from the pick to the face, reaching it at i =
        // 9. After that it alternates by 0.2 so that every frame counts as a move.
        Vector3 to =
            i < 10 ? from + (face - from) * (float(i + 1) / 10) : face + Vector3{i % 2 ? 0.2f : -0.2f, 0, 0};
        f.MoveTo(to);
        // A stroke is a frame in which the alpha changed, so frames without effect are not
        // counted. The comma keeps both the count and the new reference value under the one
        // condition.
        if (cream->color.a != last) ++strokes, last = cream->color.a;
    }
    CHECK_FALSE(spa.State().useBrush);
    CHECK(cream->color == Color(1, 1, 1, 1));
    CHECK(strokes == 12);
    f.ReleaseHere();

    f.bot.PlayUntilLive(9);
    f.Press(SpaFixture::Centre(Child(spa.shower.Get(), 0)));
    f.Glide(face, 10);
    for (int i = 0; i < 400 && spa.State().useShower; ++i)
        f.Rub(face, 1);
    CHECK_FALSE(spa.State().useShower);
    CHECK(cream->color == Color(1, 1, 1, 0));
}

TEST_CASE("a released tool goes back to where it was picked, idles again, leaves the drag layer and stops "
          "its loop") {
    LiveSpa f(4);
    SpaScript& spa = f.Spa();
    GameObject* shower = spa.shower.Get();
    f.Press(SpaFixture::Centre(Child(shower, 0)));
    // The tool returns to the place recorded at the pick, which need not be a fixed home because
    // it moves while idling.
    const Vector3 picked = spa.State().previousPosition;
    CHECK(AllOnLayer(shower, SortingLayer::DragLayer));
    CHECK(SoundManager::instance->loopSource->isPlaying());
    CHECK(spa.showerPS->isEmitting());
    f.Glide({6, 3, 0}, 10); // off the face: no patch under the spray
    f.ReleaseHere();
    CHECK(Near(shower->transform()->position(), picked, 0.02f));
    CHECK(shower->GetComponent<Animator>()->enabled());
    CHECK(AllOnLayer(shower, SortingLayer::DefaultLayer));
    CHECK_FALSE(SoundManager::instance->loopSource->isPlaying());
    CHECK_FALSE(spa.showerPS->isEmitting());
    CHECK_FALSE(spa.showerIndicator->activeSelf());
    CHECK(spa.State().selectedItem == nullptr);
    CHECK_FALSE(spa.State().stop);
}

TEST_CASE("the pimple remover: highlights on a pick, the arrow only until the first hit, and no pick once "
          "retired") {
    LiveSpa f(1);
    SpaScript& spa = f.Spa();
    // The plain pointer is fetched early because spa.pimpleRemover is empty once the step is over,
    // and the last press still needs the object's position.
    GameObject* remover = spa.pimpleRemover.Get();
    auto* arrow = spa.pimpleRemoverIndicator->GetComponent<SpriteRenderer>();
    f.Press(SpaFixture::Centre(Child(remover, 0)));
    CHECK(spa.pimpleRemoverIndicator->activeSelf());
    for (const auto& pimple : spa.pimples)
        CHECK(pimple->GetComponent<Animator>()->enabled());
    f.ReleaseHere(); // no hit: the highlights go on, white
    for (const auto& pimple : spa.pimples) {
        CHECK(pimple->GetComponent<Animator>()->enabled());
        CHECK(pimple->GetComponent<SpriteRenderer>()->color == Color::white());
    }
    CHECK_FALSE(spa.pimpleRemoverIndicator->activeSelf());

    f.Press(SpaFixture::Centre(Child(remover, 0)));
    f.Glide(SpaFixture::Centre(spa.pimples[1]), 12);
    // A hit empties the hand by itself while the finger is still down, so the release that follows
    // must not send the remover home in the middle of its chain.
    CHECK(spa.State().selectedItem == nullptr); // the hit took the remover over
    f.ReleaseHere();
    f.Seconds(1.6f);
    CHECK(spa.pimples.size() == 3);
    f.Press(SpaFixture::Centre(Child(remover, 0)));
    CHECK(spa.pimpleRemoverIndicator->activeSelf());
    // The indicator object is still activated by a later pick; it is its renderer that stays
    // disabled after the first hit. Checking activeSelf alone would miss the difference.
    CHECK_FALSE(arrow->enabled());
    f.ReleaseHere();

    f.bot.PlayUntilLive(2);
    CHECK_FALSE(spa.pimpleRemover);
    f.Press(SpaFixture::Centre(remover)); // off screen now, where it went
    CHECK(spa.State().selectedItem == nullptr);
}

TEST_CASE(
    "a hair is plucked from its own side; after a left hair the tweezer stays mirrored until picked again") {
    struct Case {
        int hair; // reached from the tweezer's home without passing another hair
        const char* tag;
        float side;      // where the tweezer comes from, relative to the hair
        float scaleX;    // the tweezer's mirror while it plucks
        // The same local angle serves both sides, because the mirrored x scale of the left-hand
        // case reverses the turn on screen.
        float localGrip; // the tip's local turn that closes the jaw on screen
    };
    // For the right hair the tweezer stops 1.6 left of it, unmirrored; for the left hair 1.6 right
    // of it with an x scale of -1. Each case gets a fresh scene, so both start with four hairs.
    for (Case c : {Case{3, "rightHair", -1.6f, 1, 4}, Case{1, "leftHair", 1.6f, -1, 4}}) {
        CAPTURE(c.tag);
        LiveSpa f(2);
        SpaScript& spa = f.Spa();
        GameObject* tweezer = spa.tweezer.Get();
        GameObject* hair = spa.hairArea[std::size_t(c.hair)].Get();
        REQUIRE(hair->CompareTag(c.tag));
        const Vector3 h = hair->transform()->position();
        f.Press(SpaFixture::Centre(Child(tweezer, 0)));
        f.Glide(h, 10);
        REQUIRE(spa.State().selectedItem == nullptr);
        CHECK(tweezer->transform()->localScale().x == c.scaleX);
        // The waits follow the chain in order, 0.55 seconds for the approach, 0.5 for the grip and
        // 1.2 for the pull, with the finger held until the grip is done.
        f.Seconds(0.55f); // the approach
        CHECK(Near(tweezer->transform()->position(), {h.x + c.side, h.y - 0.4f, 0}, 0.02f));
        f.Seconds(0.5f); // the grip
        CHECK(Child(tweezer, 1)->transform()->localEulerZ() == doctest::Approx(c.localGrip).epsilon(1e-3));
        f.ReleaseHere();
        f.Seconds(1.2f);
        CHECK_FALSE(hair->activeSelf());
        CHECK(spa.hairArea.size() == 3);
        CHECK(tweezer->transform()->localScale().x == c.scaleX);
        // The mirror is undone by the next pick and not by the end of the chain. Only the
        // left-hair case shows this, as the other one has a scale of 1 throughout.
        f.Press(SpaFixture::Centre(tweezer));
        CHECK(tweezer->transform()->localScale().x == 1);
        f.ReleaseHere();
    }
}

TEST_CASE("a strip drag that misses the face leaves its hint shown after the release") {
    LiveSpa f(10);
    SpaScript& spa = f.Spa();
    f.Seconds(1.1f); // the strip comes up to the counter
    f.Press(SpaFixture::Centre(spa.patti));
    CHECK(spa.perfumeIndicator->activeSelf());
    f.Glide({6.5f, -5, 0}, 10);
    f.ReleaseHere();
    // This hint differs from the shower's and the remover's, which are hidden on release.
    CHECK(spa.perfumeIndicator->activeSelf());
    CHECK(Near(spa.patti->transform()->position(), {0.3f, -4.9f, 0}, 0.02f));
    CHECK_FALSE(spa.State().stop);
}

TEST_CASE("a tap within one frame, or a release the game never saw, leaves no tool in the hand") {
    LiveSpa f(1);
    SpaScript& spa = f.Spa();
    GameObject* remover = spa.pimpleRemover.Get();
    Vector2 at = SpaFixture::ScreenOf(SpaFixture::Centre(remover));
    // Both events are queued before a single frame, so the game meets the press and the release
    // together and must not keep the tool selected.
    Input::QueueMouseDown(at);
    Input::QueueMouseUp(at);
    f.Frame();
    CHECK(spa.State().selectedItem == nullptr);
    CHECK_FALSE(spa.State().stop);
    CHECK(AllOnLayer(remover, SortingLayer::DefaultLayer));

    // Held, then the settings panel (a second finger) pauses the game and the finger lifts unseen.
    f.PressAt(at);
    REQUIRE(spa.State().selectedItem == remover);
    // The flag is set directly, so the release passes while the game is paused and the selection
    // outlives it. The first frame after the pause has to notice that no button is held and drop
    // the tool.
    GameManager::gamePaused = true;
    f.ReleaseHere();
    CHECK(spa.State().selectedItem == remover);
    GameManager::gamePaused = false;
    f.Frame();
    CHECK(spa.State().selectedItem == nullptr);
    CHECK_FALSE(spa.State().stop);
}
