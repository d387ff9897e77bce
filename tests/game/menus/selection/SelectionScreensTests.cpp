/*
 * Drives the girl and activity selection screens with taps and frames, and checks what a choice
 * leaves behind: its sound, the sparkle, the locked buttons, the recorded number and the next
 * scene. Most tests run the same steps on both screens, with helpers that turn a scene number into
 * its global field and its button names. Each fixture resets the game manager's state, and a scene
 * must be opened before anything in it is tapped.
 */
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "SelectionFixture.h"
#include "engine/render/GUI.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/EnableDisableItems.h"
#include "game/menus/selection/GirlSelectionScript1.h"

using namespace seltest;

namespace {
constexpr int kGirlSelection = 5;
constexpr int kActivitySelection = 1;

struct Choice {
    int scene;          // the selection screen
    const char* button; // what the player taps
    int value;          // what ends up in the global state and is the next scene for activities
    const char* sound;  // the choice's own clip
    int next;           // the scene the screen leaves for
};
// The girl rows lead to scene 1 whatever girl is recorded, while in the activity rows the recorded
// number is also the next scene.
const Choice kChoices[] = {
    {kGirlSelection, "Girl0", 0, "chime", 1},           {kGirlSelection, "Girl3", 3, "pop", 1},
    {kGirlSelection, "Girl4", 4, "fanfare", 1},         {kActivitySelection, "Activity2", 2, "pop", 2},
    {kActivitySelection, "Activity3", 3, "sparkle", 3}, {kActivitySelection, "Activity4", 4, "chime", 4},
};

int Recorded(int scene) {
    return scene == kGirlSelection ? GameManager::girl_color : GameManager::girlSelected;
}

// The sparkles draw in the overlay pass, over the canvas, bursting from the pressed choice.
void CheckSparkleOver(GameObject* choice) {
    Vector2 sum{0, 0};
    int n = 0;
    // Only commands at depth -500 count as sparkle; their centres are summed to find where the
    // burst sits as a whole.
    for (const GUI::DrawCommand& c : GUI::Commands())
        if (c.depth == -500) {
            sum = sum + c.rect.center();
            ++n;
        }
    // Enough particles are needed for a meaningful average, and this also rules out dividing by
    // zero below.
    REQUIRE(n > 10);
    // The cast is unchecked, so the choice must be a UI element; Tap has already checked the same
    // object.
    Vector2 centre = static_cast<RectTransform*>(choice->transform())->ScreenRect().center();
    // On the 1080-high screen a centre 300 from the bottom becomes 780 from the top.
    centre.y = float(Screen::height()) - centre.y; // overlay rectangles are top-down
    Vector2 mean = sum * (1.f / float(n));
    CHECK((mean - centre).Magnitude() < 150);
}

// The order matters: one test taps entry 0 first and another takes entry 1, whose number it also
// passes to the handler.
std::vector<std::string> Choices(int scene) {
    if (scene == kGirlSelection) return {"Girl0", "Girl1", "Girl2", "Girl3", "Girl4"};
    return {"Activity2", "Activity3", "Activity4", "Activity6", "VideoAdButton0"};
}
} // namespace

TEST_CASE("a choice plays its own sound and the sparkle, freezes every choice, records itself and leaves") {
    for (const Choice& c : kChoices) {
        CAPTURE(c.button);
        SelectionFixture f;
        f.Open(c.scene);
        CHECK(f.Reports("GameScene", LoadingScene::SceneName(c.scene)) == 1);
        f.Tap(c.button);
        CHECK(f.audio.Count(AudioRecord::Kind::OneShot, c.sound) == 1);
        CHECK(f.EffectsPlayed() == 1);
        CHECK(f.Get<ParticleSystem>("selectPS")->isPlaying());
        // A tenth of a second lets the burst emit and draw before it is measured.
        f.Frame(6);
        CheckSparkleOver(f.Object(c.button));
        for (const std::string& other : Choices(c.scene))
            CHECK_FALSE(f.Interactable(other));
        CHECK_FALSE(f.Shown("SettingButton")); // the interaction lock
        CHECK(Recorded(c.scene) == c.value);
        CHECK(GameManager::showAds);
        // 0.8 s of game time, then the fade's 0.8 real seconds.
        f.Seconds(1.5f);
        // The 6 frames above and these 90 put the screen about 1.6 s past the tap, right at the
        // end of the sequence, so the old scene is still active and the next 0.2 s must bring the
        // loading screen.
        CHECK(f.e.ActiveSceneName() == LoadingScene::SceneName(c.scene));
        CHECK(f.LeavesWithin(0.2f));
        CHECK(LoadingScene::TargetSceneNumber() == c.next);
    }
}

TEST_CASE("a press while the game is paused does nothing, not even the sound") {
    struct Case {
        int scene;
        bool byPanel; // the pause panel open, or only the flag and a frozen clock
    };
    for (Case c : {Case{kGirlSelection, false}, Case{kActivitySelection, false}, Case{kGirlSelection, true},
                   Case{kActivitySelection, true}}) {
        CAPTURE(c.scene);
        CAPTURE(c.byPanel);
        SelectionFixture f;
        f.Open(c.scene);
        if (c.byPanel) {
            f.Tap("SettingButton");
        } else {
            // Sets the pause state by hand, so no panel covers the choice and the tap itself can
            // reach it.
            GameManager::gamePaused = true;
            Time::SetTimeScale(0);
        }
        REQUIRE(GameManager::gamePaused);
        const int effectsBefore = f.EffectsPlayed();
        const std::string choice = Choices(c.scene)[1];
        f.Tap(choice); // with the panel up its backdrop takes the tap, so call the handler too
        // Matches entry 1 of Choices: Girl1 or Activity3. Neither number is 0, so a press that got
        // through would show up in the recorded value.
        const int index = c.scene == kGirlSelection ? 1 : 3;
        f.Object(c.scene == kGirlSelection ? "GirlSelection" : "ActivitySelection")
            ->SendMessage("ButtonPressed", index);
        CHECK(f.EffectsPlayed() == effectsBefore);
        CHECK_FALSE(f.Get<ParticleSystem>("selectPS")->isPlaying());
        CHECK(f.Interactable(choice));
        CHECK(Recorded(c.scene) == 0);
        CHECK_FALSE(GameManager::showAds);
        // Three seconds is well beyond the 1.6 s a real choice needs to leave.
        CHECK_FALSE(f.LeavesWithin(3));
    }
}

TEST_CASE("a second choice during the leave sequence is impossible") {
    for (int scene : {kGirlSelection, kActivitySelection}) {
        CAPTURE(scene);
        SelectionFixture f;
        f.Open(scene);
        const std::vector<std::string> choices = Choices(scene);
        f.Tap(choices[0]);
        const int first = Recorded(scene);
        // Each tap takes two frames, so the four later taps take 8 frames and all land inside the
        // leave sequence.
        for (std::size_t i = 1; i < choices.size(); ++i)
            f.Tap(choices[i]);
        CHECK(f.EffectsPlayed() == 1);
        CHECK(Recorded(scene) == first);
        CHECK_FALSE(GameManager::gamePaused); // the locked card's video button never opened its question
        if (scene == kActivitySelection) CHECK_FALSE(f.Shown("VideoAdPopUp"));
        CHECK(f.LeavesWithin(2));
        // The target belongs to the first tap: Girl0 leads to 1 and Activity2 to 2.
        CHECK(LoadingScene::TargetSceneNumber() == (scene == kGirlSelection ? 1 : 2));
    }
}

TEST_CASE("leaving arms an interstitial only when online, and it shows half way through the loading bar") {
    for (bool online : {true, false}) {
        CAPTURE(online);
        SelectionFixture f(online);
        GameManager::showAds = true; // offline leaves must also disarm an older one
        f.Open(kGirlSelection);
        f.Tap("Girl2");
        CHECK(GameManager::showAds == online);
        REQUIRE(f.LeavesWithin(2));
        f.Seconds(2);
        // The fixture marks the interstitial as loaded in both cases, so a count of 0 offline
        // cannot come from an ad that was not ready.
        CHECK(f.ads.lastInterstitial->shows == (online ? 1 : 0));
        f.Seconds(2);
        CHECK(f.e.ActiveSceneName() == LoadingScene::SceneName(1));
        CHECK(GameManager::girl_color == 2);
    }
}

TEST_CASE("the cupcake card, once unlocked, passes 6 and leads to the cupcake decoration") {
    SelectionFixture f;
    // Stored before the scene opens, so the screen starts with the card already unlocked.
    StoredSettings::SetInt("VideoAdButton0", 1);
    f.Open(kActivitySelection);
    f.Tap("Activity6");
    CHECK(GameManager::girlSelected == 6);
    CHECK(f.audio.Count(AudioRecord::Kind::OneShot, "pluck") == 1);
    REQUIRE(f.LeavesWithin(2));
    f.Seconds(4);
    CHECK(f.e.ActiveSceneName() == "CakeDecoration");
}

TEST_CASE("a choice with no sound of its own warns and still goes on") {
    SelectionFixture f;
    f.Open(kActivitySelection);
    auto* screen = f.Get<GirlSelectionScript1>("ActivitySelection");
    // Calls the handler directly because no listed button carries the number 9. The missing clip
    // costs only the sound: recording, locking and leaving still happen.
    screen->ButtonPressed(9);
    CHECK(f.log.Contains(LogLevel::Warning, "no sound for choice 9"));
    CHECK(GameManager::girlSelected == 9);
    CHECK_FALSE(f.Shown("SettingButton"));
    CHECK_FALSE(f.Interactable("VideoAdButton0"));
    CHECK(f.LeavesWithin(2));
    CHECK(LoadingScene::TargetSceneNumber() == 9);
}
