/*
 * Plays finger strokes on the makeover scene: tools are taken, moved over the face or the colour
 * pans and let go, while the tests watch canvases, hints, layers and sounds. A step finishes when
 * a tool moves over its region while the measure of the matching canvas is under the item's limit
 * and not 0. Most tests write that measure with SetValue instead of painting for it, and then move
 * the finger once more, because a finger held still runs no check. Finishing puts the picture on
 * the face, records its number in GameManager and lights the star the first time.
 */
#include <doctest/doctest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SceneKit.h"
#include "game/core/SoundManager.h"
#include "game/masking/MaskingHandler.h"
#include "tests/game/makeover/MakeoverFixture.h"

using namespace engine;
using namespace game;
using ImageMasking::MyMasking;

namespace {
using F = MakeoverFixture;

bool On(GameObject* canvas) {
    return MakeoverScript::SwitchedOn(canvas);
}
bool Transparent(GameObject* canvas) {
    const auto& px = MakeoverScript::CanvasOf(canvas)->Pixels();
    // Pixels hold four bytes each with alpha last, so the walk starts at 3 and steps by 4. One
    // alpha that is not 0 is enough to fail, and an empty buffer counts as transparent.
    for (std::size_t i = 3; i < px.size(); i += 4)
        if (px[i] != 0) return false;
    return true;
}
// Some painted pixel on the canvas.
bool Painted(GameObject* canvas) {
    return !Transparent(canvas);
}
GameObject* ToolTagged(MakeoverScript& m, const char* tag, int nth = 0) {
    // nth goes down only on a matching tag, because && stops before it otherwise. With nth 2 the
    // first two matches are passed over and the third is returned. The list holds the tools of the
    // item on screen, so that item must be brought in first.
    for (const auto& t : m.objectsToDrag)
        if (t->CompareTag(tag) && nth-- == 0) return t.Get();
    // FAIL ends the test case, so callers can use the result without a null check.
    FAIL("no tool tagged " << tag);
    return nullptr;
}
} // namespace

TEST_CASE("pressing the third lipstick takes it and switches its lip canvas on, the first one off") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    f.Bring(3);
    GameObject* lips = m.lipObjects[0].Get();
    // The first lipstick is taken before the third so that there is a canvas for the third to
    // switch off.
    f.Take(ToolTagged(m, "lipstickItem", 0));
    CHECK(On(F::Child(lips, 0)));
    f.Release();
    GameObject* third = ToolTagged(m, "lipstickItem", 2);
    f.Take(third);
    CHECK(m.State().selectedItem == third);
    CHECK(m.State().previousLipStick == 2);
    CHECK(On(F::Child(lips, 2)));
    CHECK_FALSE(On(F::Child(lips, 0)));
    CHECK(m.lipIndicator->activeSelf());
    // While the tool is held, the renderers of its active parts sit on the drag layer; false
    // leaves inactive children out.
    for (SpriteRenderer* sr : third->GetComponentsInChildren<SpriteRenderer>(false))
        CHECK(sr->sortingLayer == SortingLayer::DragLayer);
    f.Release();
}

TEST_CASE(
    "a hint over the face goes when its tool goes back, even from a stroke that never reached the face") {
    struct Case {
        int item;
        const char* tag;
        const char* shape; // pressed before the tool is taken, or none
        const char* hint;
    };
    const Case cases[] = {{3, "lipstickItem", nullptr, "LipIndicator"},
                          {5, "mascara", nullptr, "EyeLashIndicator"},
                          {4, "spoolieItem", nullptr, "EyeBrowIndicator"},
                          {1, "eyeMakeBrush", nullptr, "BrushFaceIndicator"},
                          {0, "blushBrush", "LinerShape2", "EyeLineIndicator"}};
    for (const Case& c : cases) {
        CAPTURE(c.tag);
        // Each row gets its own scene, so no hint, colour or shape carries over from the row
        // before.
        F f;
        f.OpenMenu();
        MakeoverScript& m = f.M();
        f.Choose(c.item);
        if (c.shape) f.Tap(c.shape);
        GameObject* tool = ToolTagged(m, c.tag);
        if (c.item == 1) { // the shadow brush shows its face hint once it has a colour
            f.Take(tool);
            // Dipping into pan 1 gives the brush a colour; it is then put back, so that taking it
            // again is what brings up the face hint.
            f.MoveTo(F::Centre(m.makePallet[1].Get()));
            f.Release();
        }
        f.Take(tool);
        REQUIRE(F::Active(c.hint));
        // The offset is counted from the tool itself because the tools rest in different places.
        f.MoveTo(F::Pos(tool) + Vector3{-2, 0.5f, 0}); // off towards the menu, nowhere near her face
        f.Release();
        CHECK_FALSE(F::Active(c.hint));
    }
}

TEST_CASE("the eye-line and lash hints show the shape that was chosen") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    auto ghost = [](const char* name) {
        GameObject* go = GameObject::Find(name);
        // A missing hint object ends the test here instead of a component being read through null.
        REQUIRE(go);
        return go->GetComponent<SpriteRenderer>()->sprite;
    };
    f.Choose(0);
    // The shape changes at every step and comes back to 0 after 2, so a hint left over from the
    // press before would not match.
    for (int shape : {2, 0, 1}) {
        f.Tap("LinerShape" + std::to_string(shape));
        CHECK(ghost("EyeLineIndicator") == m.eyeLineSprite[std::size_t(shape)]);
    }
    f.Choose(5);
    f.Take(ToolTagged(m, "mascara"));
    CHECK(ghost("EyeLashIndicator") == m.eyeLashSprite[0]); // the shape she starts with
    f.Release();
    // Shape 0 is left out: it is already the chosen one, so its button takes no press.
    for (int shape : {2, 1}) {
        f.Tap("LashShape" + std::to_string(shape));
        CHECK(ghost("EyeLashIndicator") == m.eyeLashSprite[std::size_t(shape)]);
    }
}

TEST_CASE("the mascara paints from its first stroke: a lash shape is on from the start") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    CHECK(m.State().eyelashShapeSelected);
    CHECK(On(F::Child(m.eyelashObject.Get(), 0)));
    f.Choose(5);
    CHECK_FALSE(F::Interactable(GameObject::Find("LashShape0"))); // shown as the chosen one
    f.Take(ToolTagged(m, "mascara"));
    // No measure is written by hand here: the strokes themselves must bring the canvas under its
    // limit.
    CHECK(f.Scrub(m.eyelashObject.Get(), [&] { return m.State().eyelashApplied; }));
    f.Release();
    CHECK(m.eyelashImage->sprite == m.eyeLashSprite[0]);
    CHECK(GameManager::eyeLashNumber == 0);
}

TEST_CASE("the blush brush taken before an eye-line shape sets the shape picker bobbing until a shape is "
          "chosen") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    f.Choose(0);
    // The picker bobs through its Animator, so the enabled flag is read afresh after each step.
    auto bobbing = [&] { return m.eyeLineShapeObject->GetComponent<Animator>()->enabled(); };
    CHECK_FALSE(bobbing());
    f.Take(m.blushBrush.Get());
    CHECK(bobbing());
    f.Release();
    CHECK_FALSE(bobbing());
    f.Tap("LinerShape0");
    f.Take(m.blushBrush.Get());
    CHECK_FALSE(bobbing());
    f.Release();
}

TEST_CASE("with her eyes shut she still wears her eye shadow on the lids, and the eye line hides under them "
          "with her lashes") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    // Both items are finished first, so that the worn line and shadow pictures have something to
    // draw.
    f.Finish(0);
    f.Finish(1);
    GameObject* lid = GameObject::Find("Blink");
    REQUIRE(lid);
    auto* lidRenderer = lid->GetComponent<SpriteRenderer>();
    // Where each layer comes in the close view's draw list, back to front (-1: not drawn).
    auto place = [](const Renderer* r) {
        // The list is collected again on every call, since the order changes between shut and open
        // eyes.
        const std::vector<RenderEntry> list = RenderQueue::Collect(Camera::main()->WorldRect());
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].renderer == r) return int(i);
        return -1;
    };
    REQUIRE(f.Until([&] { return lidRenderer->enabled(); }, 6)); // she blinks every few seconds
    const int shut = place(lidRenderer);
    // If the lid were not drawn, shut would be -1 and every drawn layer would seem to lie over it.
    REQUIRE(shut >= 0);
    CHECK(place(m.eyeMakeImage.Get()) > shut);
    // Place -1 would also be less than shut, so the line must first be shown to be in the draw
    // list; it is covered, not missing.
    CHECK(place(m.eyelineImage.Get()) >= 0);
    CHECK(place(m.eyelineImage.Get()) < shut);
    // The canvases the shadow is painted on must lie over the lid as well. They are compared by
    // sorting order, which can be read whether or not a canvas is being drawn.
    for (Transform* canvas : m.eyeMakeObject->transform()->Children())
        CHECK(canvas->gameObject()->GetComponent<Renderer>()->sortingOrder > lidRenderer->sortingOrder);
    REQUIRE(f.Until([&] { return !lidRenderer->enabled(); }, 1));
    // Open again: the shadow goes back under the eyes, whose whites cover its lower edge.
    CHECK(place(m.eyeMakeImage.Get()) < place(m.leftEye->GetComponent<SpriteRenderer>()));
}

TEST_CASE("a step completes when the tip moves over its region with its canvas measured under the threshold, "
          "and not at the threshold or before any measure") {
    struct Case {
        int item;
        const char* tag;
        float value;
        bool completes;
    };
    // Thresholds: eye line 82, eye shadow 40, brows 35, lips 35, lashes 50.
    const Case cases[] = {
        {0, "blushBrush", 81.9f, true},   {0, "blushBrush", 82, false},   {0, "blushBrush", 0, false},
        {1, "eyeMakeBrush", 39.9f, true}, {1, "eyeMakeBrush", 40, false}, {4, "spoolieItem", 34.9f, true},
        {4, "spoolieItem", 35, false},    {3, "lipstickItem", 30, true},  {3, "lipstickItem", 35, false},
        {3, "lipstickItem", 0, false},    {5, "mascara", 49.9f, true},    {5, "mascara", 50, false},
        {3, "lipstickItem", -20, true},
    };
    for (const Case& c : cases) {
        CAPTURE(c.tag);
        CAPTURE(c.value);
        // A fresh scene for each row, since a completed row leaves pictures, stars and chosen
        // colours behind.
        F f;
        f.OpenMenu();
        MakeoverScript& m = f.M();
        f.Bring(c.item);
        // The region, the canvas the rule reads, and what completing it shows.
        GameObject* region = nullptr;
        GameObject* canvas = nullptr;
        std::function<bool()> finished;
        // recorded is compared with want, which each branch sets to 1, 2 or 3, so a number that is
        // merely 0 cannot pass for a recorded one.
        std::function<int()> recorded;
        int want = 0;
        if (c.item == 0) {
            // The chosen index runs through the whole row: shape 1 paints on child 1, puts on
            // sprite 1 and records 1.
            m.EyeLineShapeButtonPressed(1);
            region = m.eyeLineObject.Get();
            canvas = F::Child(region, 1);
            finished = [&] { return m.eyelineImage->sprite == m.eyeLineSprite[1]; };
            recorded = [] { return GameManager::eyeLineNumber; };
            want = 1;
        } else if (c.item == 1) {
            // A first dip picks the colour; the shade is then brushed on with colour 2.
            f.Take(m.makeBrush.Get());
            // Pan 2 gives colour 2, so canvas child 2, shade sprite 2 and the number 2 belong
            // together.
            f.MoveTo(F::Centre(m.makePallet[2].Get()));
            f.Release();
            region = m.eyeMakeObject.Get();
            canvas = F::Child(region, 2);
            finished = [&] { return m.eyeMakeImage->sprite == m.eyeShadeSprite[2]; };
            recorded = [] { return GameManager::eyeShadeNumber; };
            want = 2;
        } else if (c.item == 4) {
            region = m.eyeBrowObject[0].Get();
            // Brow shape 0 is worn, so colours come from the first set, and tool 3 paints on child
            // 3.
            canvas = F::Child(region, 3);
            finished = [&] { return m.eyeBrowImage->sprite == m.eyeBrowColor1Sprite[3]; };
            recorded = [] { return GameManager::eyeBrowColorNumber; };
            want = 3;
        } else if (c.item == 3) {
            region = m.lipObjects[0].Get();
            canvas = F::Child(region, 1);
            finished = [&] { return m.lip->GetComponent<SpriteRenderer>()->sprite == m.lipColor1Sprite[1]; };
            recorded = [] { return GameManager::lipNumber; };
            want = 1;
        } else {
            m.EyeLashShapeButtonPressed(2);
            region = m.eyelashObject.Get();
            canvas = F::Child(region, 2);
            finished = [&] { return m.eyelashImage->sprite == m.eyeLashSprite[2]; };
            recorded = [] { return GameManager::eyeLashNumber; };
            want = 2;
        }
        // For brows and lips the tool decides the colour, so the fourth spoolie and the second
        // lipstick are needed to match the canvases above. The other items have their shape or
        // colour already and use their first tool.
        const int nth = c.item == 4 ? 3 : c.item == 3 ? 1 : 0;
        GameObject* tool = ToolTagged(m, c.tag, nth);
        f.Take(tool);
        CHECK(On(canvas));
        f.MoveTo(F::Centre(region) + Vector3{0.3f, 0, 0});
        f.MoveTo(F::Centre(region));
        // Written after the longer moves and just before a short one: set any earlier, a value
        // under the limit could finish the step on one of those moves. The move of 0.05 then runs
        // the check on exactly this value.
        MakeoverScript::SetValue(canvas, c.value);
        f.MoveTo(F::Centre(region) + Vector3{0.05f, 0, 0});
        CHECK(finished() == c.completes);
        CHECK((recorded() == want) == c.completes);
        if (c.completes) {
            // Finishing swaps the painted canvas for the finished picture, so the canvas goes off.
            CHECK_FALSE(On(canvas));
            f.Seconds(1);
            CHECK(F::White(F::StarColour(m, c.item)));
        }
        f.Release();
    }
}

TEST_CASE("a finished eye line keeps its measure: later moves over the eyes finish it again without a second "
          "star") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    f.Bring(0);
    m.EyeLineShapeButtonPressed(0);
    GameObject* region = m.eyeLineObject.Get();
    GameObject* canvas = F::Child(region, 0);
    f.Take(m.blushBrush.Get());
    f.MoveTo(F::Centre(region));
    MakeoverScript::SetValue(canvas, 81.9f);
    f.MoveTo(F::Centre(region) + Vector3{0.05f, 0, 0});
    CHECK(m.State().eyelineApplied);
    // The measure is not reset on finishing, so it is still under 82 at the next move and the step
    // finishes again.
    CHECK(MakeoverScript::ValueOf(canvas) == doctest::Approx(81.9f));
    f.Seconds(1);
    REQUIRE(F::White(F::StarColour(m, 0)));

    // Dim the star by hand: a repeat must not light it again, though it redoes the rest.
    m.star[0]->GetComponent<Image>()->color = {0.5f, 0.5f, 0.5f, 1};
    // The picture is cleared and the number set to 7, which is no shape here, so both must be
    // written anew to pass.
    m.eyelineImage->sprite = nullptr;
    GameManager::eyeLineNumber = 7;
    f.MoveTo(F::Centre(region) + Vector3{0.1f, 0, 0});
    CHECK(m.eyelineImage->sprite == m.eyeLineSprite[0]);
    CHECK(GameManager::eyeLineNumber == 0);
    // Long enough for a star to light, as it did after the first finish.
    f.Seconds(1);
    CHECK_FALSE(F::White(F::StarColour(m, 0)));
}

TEST_CASE("dipping the shadow brush into a new pan commits the shade started with the old colour") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    f.Bring(1);
    GameObject* brush = m.makeBrush.Get();
    f.Take(brush);
    CHECK(m.brushIndicator[0]->activeSelf()); // no colour yet: the pans are shown
    f.MoveTo(F::Centre(m.makePallet[0].Get()));
    CHECK_FALSE(m.brushIndicator[0]->activeSelf());
    f.MoveTo(F::Centre(m.eyeMakeObject.Get()));
    // A second move over the lids draws a stroke, so there is paint on the canvas to commit.
    f.MoveTo(F::Centre(m.eyeMakeObject.Get()) + Vector3{0.4f, 0, 0});
    GameObject* shade0 = F::Child(m.eyeMakeObject.Get(), 0);
    CHECK(Painted(shade0));
    // 75 is well above the shadow's limit of 40, so moving on cannot finish the shade; only the
    // dip into another pan commits it.
    MakeoverScript::SetValue(shade0, 75);
    f.MoveTo(F::Centre(m.makePallet[2].Get()));
    CHECK(m.eyeMakeImage->sprite == m.eyeShadeSprite[0]);
    CHECK(GameManager::eyeShadeNumber == 0);
    // The shade is now worn as a picture, so its canvas is wiped, its measure goes back to 0 and
    // canvas 2 takes over.
    CHECK(Transparent(shade0));
    CHECK(MakeoverScript::ValueOf(shade0) == 0);
    CHECK(On(F::Child(m.eyeMakeObject.Get(), 2)));
    CHECK_FALSE(On(shade0));
    CHECK(m.State().previousMake == 2);
    CHECK(m.State().makeApplied);
}

TEST_CASE("a frame with the finger held still runs no completion check") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    f.Bring(3);
    GameObject* region = m.lipObjects[0].Get();
    f.Take(ToolTagged(m, "lipstickItem", 0));
    f.MoveTo(F::Centre(region));
    MakeoverScript::SetValue(F::Child(region, 0), 30);
    f.Frame(); // held, not moved
    CHECK_FALSE(m.State().lipstickApplied);
    // Written again in case the held frame changed it, so the move is judged on 30, under the
    // lips' limit of 35.
    MakeoverScript::SetValue(F::Child(region, 0), 30);
    f.MoveTo(F::Centre(region) + Vector3{0.05f, 0, 0});
    CHECK(m.State().lipstickApplied);
}

TEST_CASE("a released tool goes back where it was taken, on the default layer, and the contact sound stops") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    f.Bring(0);
    GameObject* brush = m.blushBrush.Get();
    const Vector3 home = F::Pos(brush);
    f.Take(brush);
    CHECK(m.blushFaceIndicator->activeSelf());
    f.MoveTo({-3, 2, 0});
    f.MoveTo({-4, 0, 0});
    // Makes sure the brush really left its place; otherwise the return below would prove nothing.
    CHECK(std::fabs(F::Pos(brush).x - home.x) > 1);
    const int stops = f.audio.Count(AudioRecord::Kind::Stop);
    // A loop is started by hand after the stops are counted, so the release has a sound to stop
    // and the count must rise.
    SoundManager::instance->PlayLoop(kit::Clip("soapLoop"));
    f.Release();
    CHECK(F::Pos(brush).x == doctest::Approx(home.x));
    CHECK(F::Pos(brush).y == doctest::Approx(home.y));
    CHECK(m.State().selectedItem == nullptr);
    CHECK_FALSE(m.State().stop);
    CHECK_FALSE(m.blushFaceIndicator->activeSelf());
    // Here true takes in inactive children too, so no part of the brush may stay behind on the
    // drag layer.
    for (SpriteRenderer* sr : brush->GetComponentsInChildren<SpriteRenderer>(true))
        CHECK(sr->sortingLayer == SortingLayer::DefaultLayer);
    CHECK(f.audio.Count(AudioRecord::Kind::Stop) > stops);
}

TEST_CASE(
    "the blush brush paints the chosen colour's canvas; choosing another colour erases and disables it") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    f.Bring(0);
    GameObject* c0 = m.blushPallet[0].Get();
    GameObject* c1 = m.blushPallet[1].Get();
    // Colour 0 is enabled from the start, so the brush can paint without a colour being pressed
    // first.
    CHECK(MakeoverScript::CanvasOf(c0)->enabled());
    CHECK_FALSE(MakeoverScript::CanvasOf(c1)->enabled());
    f.Take(m.blushBrush.Get());
    GameObject* cheek = GameObject::Find("CheekL");
    f.MoveTo(F::Pos(cheek));
    f.MoveTo(F::Pos(cheek) + Vector3{0.3f, 0.1f, 0});
    f.Release();
    CHECK(Painted(c0));
    // A known measure that is not 0, so that the reset below is a real change.
    MakeoverScript::SetValue(c0, 60);

    m.paintButtonPressed(1);
    CHECK(f.log.Contains("0")); // the colour it leaves, as the log has it
    CHECK(Transparent(c0));
    CHECK(MakeoverScript::ValueOf(c0) == 0);
    CHECK_FALSE(MakeoverScript::CanvasOf(c0)->enabled());
    CHECK(MakeoverScript::CanvasOf(c1)->enabled());
    CHECK(m.faceSelected == 1);
    m.paintButtonPressed(8); // no such colour: logged, nothing changes
    // Colour 1 stays selected and enabled: the index is refused before the current colour is given
    // up.
    CHECK(m.faceSelected == 1);
    CHECK(MakeoverScript::CanvasOf(c1)->enabled());
}
