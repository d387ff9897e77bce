/*
 * Presses the makeover scene's shape, lens, hair and Next buttons and checks the sprites, star
 * colours, button states and GameManager numbers that follow. Each case opens the menu on a
 * fixture of its own and brings in the item it needs, unless it only wants the Next button. Stars
 * are often coloured by hand first, because Check decides from their colours whether Next may
 * show. Where an effect takes time, the case plays on for a second before reading it.
 */
#include <doctest/doctest.h>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LoadingScene.h"
#include "tests/game/makeover/MakeoverFixture.h"

using namespace engine;
using namespace game;

namespace {
using F = MakeoverFixture;

// Whitens the star images without doing any item's work, which is all Check needs to bring up the
// Next button.
void LightAllStars(MakeoverScript& m) {
    for (const auto& s : m.star)
        s->GetComponent<Image>()->color = Color::white();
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
    // The dimmed star is a grey of 0.8 and still opaque, so the colour and not the alpha tells it
    // from a lit one.
    CHECK(F::StarColour(m, 4).r == doctest::Approx(0.8f));
    CHECK(F::StarColour(m, 4).a == doctest::Approx(1));
    CHECK_FALSE(m.nextButton->activeSelf());
    // Its scale must be the resting 0.7 even though the button was pulsing when it was hidden.
    CHECK(m.nextButton->transform()->localScale().x == doctest::Approx(0.7f));
    // The chosen shape is on her face with its colours; the picker's button for it is off.
    CHECK(m.eyeBrowObject[2]->activeSelf());
    CHECK_FALSE(m.eyeBrowObject[0]->activeSelf());
    CHECK(m.EyeBrowShapeList().size() == 5);
    // Shape 2 counts from 0 while the colour sets are named from 1, so it goes with the third set.
    CHECK(m.State().eyeBrowColorSprite == m.eyeBrowColor3Sprite.size());
    CHECK(m.eyeBrowImage->sprite == m.eyeBrowSprite[2]);
    CHECK_FALSE(F::Interactable(GameObject::Find("BrowShape2")));
    CHECK(F::Interactable(GameObject::Find("BrowShape0")));
}

TEST_CASE(
    "replacing an applied eye-line shape undoes the line; replacing an applied lash shape keeps the lashes") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    f.Bring(0);
    m.EyeLineShapeButtonPressed(1);
    GameObject* liner1 = F::Child(m.eyeLineObject.Get(), 1);
    f.Take(m.blushBrush.Get());
    f.MoveTo(F::Centre(m.eyeLineObject.Get()));
    // 50 is under the eye line's limit of 82, and the short move that follows makes the check read
    // it and finish the line.
    MakeoverScript::SetValue(liner1, 50);
    f.MoveTo(F::Centre(m.eyeLineObject.Get()) + Vector3{0.05f, 0, 0});
    f.Release();
    f.Seconds(1);
    REQUIRE(m.State().eyelineApplied);
    m.EyeLineShapeButtonPressed(2);
    CHECK(m.eyelineImage->sprite == nullptr);
    // Left at 50, the old measure would finish the line on the first move after shape 1 was chosen
    // again.
    CHECK(MakeoverScript::ValueOf(liner1) == 0);
    CHECK_FALSE(m.State().eyelineApplied);
    CHECK(F::StarColour(m, 0).r == doctest::Approx(0.8f));
    CHECK(MakeoverScript::SwitchedOn(F::Child(m.eyeLineObject.Get(), 2)));

    m.ContentPressed(5);
    // The change of item takes time; stop must be clear before the new item's shape and tool are
    // used.
    REQUIRE(f.Until([&] { return !m.State().stop; }));
    m.EyeLashShapeButtonPressed(0);
    GameObject* lash0 = F::Child(m.eyelashObject.Get(), 0);
    GameObject* mascara = m.objectsToDrag.at(0).Get();
    f.Take(mascara);
    f.MoveTo(F::Centre(m.eyelashObject.Get()));
    // 40 is under the lashes' limit of 50, so the next short move completes them.
    MakeoverScript::SetValue(lash0, 40);
    f.MoveTo(F::Centre(m.eyelashObject.Get()) + Vector3{0.05f, 0, 0});
    f.Release();
    f.Seconds(1);
    REQUIRE(m.State().eyelashApplied);
    m.EyeLashShapeButtonPressed(1);
    // Sprite 0 stays on, the applied flag stays set and the star stays white, where the eye line
    // above loses all three.
    CHECK(m.eyelashImage->sprite == m.eyeLashSprite[0]);
    CHECK(m.State().eyelashApplied);
    CHECK(F::White(F::StarColour(m, 5)));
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

    // Grey by hand, so that only the second lens could make this star white again.
    m.star[2]->GetComponent<Image>()->color = {0.5f, 0.5f, 0.5f, 1};
    const int sparkles = f.audio.Count(AudioRecord::Kind::OneShot, m.completeSound->name);
    // Stopped so that isPlaying below speaks for the second lens and not for particles left from
    // the first.
    m.completePS->Stop(true);
    f.Tap("Lens1");
    CHECK(f.audio.Count(AudioRecord::Kind::OneShot, m.completeSound->name) == sparkles + 1);
    CHECK(m.completePS->isPlaying());
    CHECK(GameManager::lensNumber == 1);
    CHECK(F::Interactable(GameObject::Find("Lens3")));
    CHECK_FALSE(F::Interactable(GameObject::Find("Lens1")));
    f.Seconds(1);
    CHECK_FALSE(F::White(F::StarColour(m, 2)));
}

TEST_CASE("choosing hair hides her own hair for good; a later choice swaps the styles") {
    // The 2 decides whose face is shown: her own hair is then entry 2 of defaultHairObject.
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
    // Styles do not pile up: the one worn before goes off as the new one comes on.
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
    // Star 5 stays dim through the lens tap, so lighting star 2 alone must not bring up the
    // button.
    m.star[5]->GetComponent<Image>()->color = {0.8f, 0.8f, 0.8f, 1};
    m.star[2]->GetComponent<Image>()->color = {0.8f, 0.8f, 0.8f, 1};
    f.Tap("Lens0"); // lights star 2; its Check finds star 5 still dim
    f.Seconds(1);
    CHECK(F::White(F::StarColour(m, 2)));
    CHECK_FALSE(m.nextButton->activeSelf());
    m.star[5]->GetComponent<Image>()->color = Color::white();
    m.Check();
    CHECK(m.nextButton->activeSelf());
    // The button is visible straight after Check but not pressable until its entrance is over,
    // within the second that follows.
    CHECK_FALSE(F::Interactable(m.nextButton.Get()));
    f.Seconds(1);
    // At 0.7, pulsing a little above it.
    CHECK(m.nextButton->transform()->localScale().x >= 0.69f);
    // The top of the pulse is 0.7 * 1.09 = 0.763.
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
    // Taken before the tap, so an equal count afterwards means that Next did not vibrate.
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
    CHECK(LoadingScene::TargetSceneNumber() == 1);
}

TEST_CASE("option presses the scene has no entry for are logged and change nothing") {
    F f;
    f.OpenMenu();
    MakeoverScript& m = f.M();
    f.Bring(2);
    // Each picker gets one index outside its entries: -1 for the eye line, one too high for the
    // rest.
    m.EyeLensButtonPressed(7);
    m.EyeLineShapeButtonPressed(-1);
    m.EyeLashShapeButtonPressed(3);
    m.EyeBrowShapeButtonPressed(5);
    m.HairButtonPressed(4);
    // The remembered choices stay at 0, so a refused press cannot affect which button is switched
    // on or off next.
    CHECK(m.State().gridPreviousIndex == std::vector<int>(5, 0));
    CHECK_FALSE(m.State().lensSelected);
    CHECK_FALSE(m.State().eyelineShapeSelected);
    CHECK_FALSE(m.State().hairSelected);
    CHECK(m.State().defaultHair->activeSelf());
    CHECK(f.log.Contains("no lens 7"));
}
