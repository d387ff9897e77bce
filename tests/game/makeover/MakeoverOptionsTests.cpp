/*
 * Drives the makeover scene through its option buttons and Next button, then checks what a press
 * leaves behind: worn sprites, star colours, which buttons can be pressed, and the numbers
 * recorded in GameManager. Each case builds its own fixture, opens the menu and then acts, either
 * by tapping a named button or by calling the script's handler directly. Some stars are coloured
 * by hand, so that a later change can only come from the press under test. Effects that take time,
 * such as a star lighting after a tap, are read after a second of play.
 */
#include <doctest/doctest.h>

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LoadingScene.h"
#include "tests/game/makeover/MakeoverFixture.h"

using namespace engine;
using namespace game;

namespace {
using F = MakeoverFixture;

// Colours the star images directly instead of earning them, so Check can find a full set while no
// item's work has been done.
void LightAllStars(MakeoverScript& m) {
    for (const auto& s : m.star)
        s->GetComponent<Image>()->color = Color::white();
}
// The lit drawing of a star lies over its unlit slot: a star still to earn shows none of it.
bool LooksUnlit(MakeoverScript& m, int i) {
    const Color c = F::StarColour(m, i);
    // The slot must be found as well: zero alpha alone would also hold if there were no slot under
    // the star.
    return c.a == 0 && GameObject::Find("StarSlot" + std::to_string(i));
}
} // namespace

TEST_CASE(
    "the first eyebrow shape press dims the current item's star and hides the Next button, though no brow "
    "was applied") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    f.Bring(4);
    LightAllStars(m);
    m.Check();
    f.Seconds(1);
    REQUIRE(m.nextButton->activeSelf());
    m.EyeBrowShapeButtonPressed(2);
    CHECK(LooksUnlit(m, 4));
    CHECK_FALSE(m.nextButton->activeSelf());
    // The button is hidden in the middle of its pulse, yet its scale must be back at 0.7.
    CHECK(m.nextButton->transform()->localScale().x == doctest::Approx(0.7f));
    // The chosen shape is on her face with its colours; the picker's button for it is off.
    CHECK(m.eyeBrowObject[2]->activeSelf());
    CHECK_FALSE(m.eyeBrowObject[0]->activeSelf());
    CHECK(m.EyeBrowShapeList().size() == 5);
    // Shapes count from 0 and these fields from 1, so shape 2 brings the colour set named
    // eyeBrowColor3Sprite.
    CHECK(m.State().eyeBrowColorSprite == m.eyeBrowColor3Sprite.size());
    CHECK(m.eyeBrowImage->sprite == m.eyeBrowSprite[2]);
    CHECK_FALSE(F::Interactable(GameObject::Find("BrowShape2")));
    CHECK(F::Interactable(GameObject::Find("BrowShape0")));
}

TEST_CASE("a star that does not count looks unlit: before its work, after a first brow shape, and after an "
          "eye line or lashes are taken off by a new shape") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    for (int i = 0; i < 7; ++i)
        CHECK(LooksUnlit(m, i));
    f.Choose(4);
    f.Tap("BrowShape2");
    CHECK(LooksUnlit(m, 4));

    // The state is read through functions because applied is asked before and after the shape
    // change; a plain bool would keep the first answer.
    struct Case {
        int item;
        const char* newShape;
        std::function<bool()> applied;
        std::function<bool()> pictureGone;
    };
    const Case cases[] = {
        {0, "LinerShape2", [&] { return m.State().eyelineApplied; },
         [&] { return m.eyelineImage->sprite == nullptr; }},
        {5, "LashShape1", [&] { return m.State().eyelashApplied; },
         [&] { return m.eyelashImage->sprite == nullptr; }},
    };
    for (const Case& c : cases) {
        CAPTURE(c.item);
        f.Finish(c.item);
        // Without these two the undo checks below could pass on an item that was never finished.
        REQUIRE(c.applied());
        REQUIRE(F::White(F::StarColour(m, c.item)));
        f.Tap(c.newShape);
        CHECK_FALSE(c.applied());
        CHECK(c.pictureGone());
        CHECK(LooksUnlit(m, c.item));
        // Painted again with the new shape, it lights again.
        f.Finish(c.item);
        CHECK(F::White(F::StarColour(m, c.item)));
    }
}

TEST_CASE("a new eye-line or lash shape clears the strokes of the old one and switches the new one's canvas "
          "on") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    f.Bring(0);
    m.EyeLineShapeButtonPressed(1);
    GameObject* liner1 = F::Child(m.eyeLineObject.Get(), 1);
    f.Take(m.blushBrush.Get());
    f.MoveTo(F::Centre(m.eyeLineObject.Get()));
    // The line completes on a measure below 82 and the lashes below 50, so 90 leaves either of
    // them unfinished.
    MakeoverScript::SetValue(liner1, 90); // painted a little, not finished
    f.Release();
    m.EyeLineShapeButtonPressed(2);
    // A measure of 0 counts as not measured yet and completes nothing, so the old canvas starts
    // afresh.
    CHECK(MakeoverScript::ValueOf(liner1) == 0);
    CHECK_FALSE(MakeoverScript::SwitchedOn(liner1));
    CHECK(MakeoverScript::SwitchedOn(F::Child(m.eyeLineObject.Get(), 2)));

    m.ContentPressed(5);
    // ContentPressed only starts the change of item; play has to go on until stop is clear before
    // a tool of the new item is taken.
    REQUIRE(f.Until([&] { return !m.State().stop; }));
    GameObject* lash0 = F::Child(m.eyelashObject.Get(), 0);
    // objectsToDrag now holds the tools of item 5, so its first entry is a mascara.
    f.Take(m.objectsToDrag.at(0).Get());
    f.MoveTo(F::Centre(m.eyelashObject.Get()));
    MakeoverScript::SetValue(lash0, 90);
    f.Release();
    m.EyeLashShapeButtonPressed(1);
    CHECK(MakeoverScript::ValueOf(lash0) == 0);
    CHECK_FALSE(MakeoverScript::SwitchedOn(lash0));
    CHECK(MakeoverScript::SwitchedOn(F::Child(m.eyelashObject.Get(), 1)));
    CHECK_FALSE(m.State().eyelashApplied);
}

TEST_CASE("a second lens lights nothing again but still sparkles, sounds and is recorded") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    f.Bring(2);
    f.Tap("Lens3");
    CHECK(m.leftEye->GetComponent<SpriteRenderer>()->sprite == m.eyeLensSprite[3]);
    CHECK(GameManager::lensNumber == 3);
    f.Seconds(1);
    REQUIRE(F::White(F::StarColour(m, 2)));
    CHECK_FALSE(F::Interactable(GameObject::Find("Lens3")));

    // Set to grey by hand, so that a white star at the end could only come from the second lens.
    m.star[2]->GetComponent<Image>()->color = {0.5f, 0.5f, 0.5f, 1};
    // The first lens has its own sparkle and sound, so the sound is compared as a count and the
    // particles are stopped before the second tap.
    const int sparkles = f.audio.Count(AudioRecord::Kind::OneShot, m.completeSound->name);
    m.completePS->Stop(true);
    f.Tap("Lens1");
    CHECK(f.audio.Count(AudioRecord::Kind::OneShot, m.completeSound->name) == sparkles + 1);
    CHECK(m.completePS->isPlaying());
    CHECK(GameManager::lensNumber == 1);
    CHECK(F::Interactable(GameObject::Find("Lens3")));
    CHECK_FALSE(F::Interactable(GameObject::Find("Lens1")));
    // The same wait that let the first lens light its star, so a late lighting would show here
    // too.
    f.Seconds(1);
    CHECK_FALSE(F::White(F::StarColour(m, 2)));
}

TEST_CASE("choosing hair hides her own hair for good; a later choice swaps the styles") {
    // Built with 2, the fixture gives a face whose own hair is entry 2 of defaultHairObject, as
    // the REQUIRE below confirms.
    F f(2);
    f.OpenMenu();
    MakeoverScript& m = f.M();
    f.Bring(6);
    GameObject* own = m.State().defaultHair;
    REQUIRE(own == m.defaultHairObject[2].Get());
    f.Tap("HairStyle1");
    CHECK_FALSE(own->activeSelf());
    CHECK(m.hairObject[1]->activeSelf());
    CHECK(GameManager::hairNumber == 1);
    f.Tap("HairStyle2");
    CHECK_FALSE(own->activeSelf());
    CHECK_FALSE(m.hairObject[1]->activeSelf());
    CHECK(m.hairObject[2]->activeSelf());
    CHECK(GameManager::hairNumber == 2);
}

TEST_CASE("Check hides the Next button while any star is unlit and shows it, pressable, once all are") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    f.Bring(2);
    LightAllStars(m);
    // Two stars are dimmed: star 2 for the lens to light, and star 5 to hold the button back after
    // that.
    m.star[5]->GetComponent<Image>()->color = {0.8f, 0.8f, 0.8f, 1};
    m.star[2]->GetComponent<Image>()->color = {0.8f, 0.8f, 0.8f, 1};
    f.Tap("Lens0"); // lights star 2; its Check finds star 5 still dim
    f.Seconds(1);
    CHECK(F::White(F::StarColour(m, 2)));
    CHECK_FALSE(m.nextButton->activeSelf());
    m.star[5]->GetComponent<Image>()->color = Color::white();
    m.Check();
    CHECK(m.nextButton->activeSelf());
    // Check shows the button at once, but it takes presses only a little later, within the next
    // second.
    CHECK_FALSE(F::Interactable(m.nextButton.Get()));
    f.Seconds(1);
    // At 0.7, pulsing a little above it.
    CHECK(m.nextButton->transform()->localScale().x >= 0.69f);
    // The pulse may reach 0.7 * 1.09 = 0.763; the lower bound of 0.69 leaves room for rounding.
    CHECK(m.nextButton->transform()->localScale().x <= 0.7f * 1.09f);
    CHECK(F::Interactable(m.nextButton.Get()));
    CHECK(m.nextButton->GetComponent<Animator>()->enabled());
}

TEST_CASE("Next with vibration off ends with the end sound and particles, no vibration, and leaves for the "
          "activity selection through the loading screen") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    LightAllStars(m);
    m.Check();
    f.Seconds(1);
    GameManager::disableVibration = true;
    // Counted before the tap, so only a vibration caused by Next would change it.
    const int vibrations = f.device.vibrationCount;
    REQUIRE(F::Interactable(m.nextButton.Get()));
    f.Tap("NextButton");
    CHECK(f.audio.Count(AudioRecord::Kind::OneShot, m.endSound->name) == 1);
    CHECK(m.endPS->isPlaying());
    CHECK(f.device.vibrationCount == vibrations);
    CHECK_FALSE(m.selectionScrollObject->activeSelf());
    CHECK_FALSE(F::Interactable(m.nextButton.Get()));
    // The menu's opening scroll is still running here; its end must not stop the way out.
    REQUIRE(f.Until([&] { return f.e.ActiveSceneName() == LoadingScene::kSceneName; }, 5));
    // The target is read once the loading scene is active; 1 is the scene number of the activity
    // selection.
    CHECK(LoadingScene::TargetSceneNumber() == 1);
}

TEST_CASE("option presses the scene has no entry for are logged and change nothing") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    f.Bring(2);
    // One bad index for each picker: below the range for the eye line, past the end for the
    // others.
    m.EyeLensButtonPressed(7);
    m.EyeLineShapeButtonPressed(-1);
    m.EyeLashShapeButtonPressed(3);
    m.EyeBrowShapeButtonPressed(5);
    m.HairButtonPressed(4);
    // A refused press must not be remembered as the previous choice, so all five entries stay 0.
    // No lash flag is checked below, since a lash shape is on from the start.
    CHECK(m.State().gridPreviousIndex == std::vector<int>(5, 0));
    CHECK_FALSE(m.State().lensSelected);
    CHECK_FALSE(m.State().eyelineShapeSelected);
    CHECK_FALSE(m.State().hairSelected);
    CHECK(m.State().defaultHair->activeSelf());
    CHECK(f.log.Contains("no lens 7"));
}

TEST_CASE("a shape that undoes its make-up dims the star of the item its picker comes with, even as another "
          "item comes on screen") {
    // As a picker slides away it is still on screen for a moment; a press then must not dim
    // the star of the item coming in (a lens star never lights a second time).
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    f.Finish(2);
    REQUIRE(F::White(F::StarColour(m, 2)));
    m.EyeBrowShapeButtonPressed(1); // item 2 is the current one
    // The brow picker belongs to item 4, so its press may touch star 4 only, though item 2 is on
    // screen.
    CHECK(F::White(F::StarColour(m, 2)));
    CHECK(LooksUnlit(m, 4));
}
