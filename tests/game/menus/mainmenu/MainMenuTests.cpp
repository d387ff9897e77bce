/*
 * Checks the main menu's timing and side effects by stepping frames and reading scene objects,
 * recorded reports, opened links and audio. It covers the first-start report, the entrance, the
 * way out through Play, the store link, the music that outlives its scene and the route for more
 * games. Most tests store a consent answer before opening the menu, since the question would
 * otherwise cover the buttons they tap. Times are measured with the engine's own clock, so they
 * depend on frames stepped and not on real time.
 */
#include <doctest/doctest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "game/core/LoadingScene.h"
#include "game/menus/consent/ConcentAndPolicy.h"
#include "game/services/GameConfig.h"
#include "tests/game/gate/GateAnswer.h"
#include "tests/game/menus/mainmenu/MainMenuFixture.h"

using namespace engine;
using namespace game;

namespace {
const char* const kFirstStart[] = {"MainMenu", "FirstTimePlay", "First Time And New User"};

// Counts the reports recorded by this fixture, so a second fixture on the same settings file
// begins again at 0.
int FirstStarts(const MenuFixture& f) {
    return f.Reports(kFirstStart[0], kFirstStart[1], kFirstStart[2]);
}

// Answered before, so no consent question covers the menu.
void Answered() {
    // Writes to whichever store is open now, so call it after the fixture is built and before the
    // menu opens.
    StoredSettings::SetInt(ConcentAndPolicy::kConsentKey, 1);
}

Vector3 Where(const std::string& name) {
    return MenuFixture::Object(name)->transform()->position();
}
} // namespace

TEST_CASE("the first start is reported once per device, also across a restart") {
    const std::string file = MainMenuFixture::TempFile("first-start.cfg");
    {
        MainMenuFixture f(file);
        f.OpenMenu();
        CHECK(FirstStarts(f) == 1);
        CHECK(StoredSettings::GetInt("Analytics") == 1);
        // The count is a running total: a repeated report would make it 2.
        f.OpenMenu(); // a return to the menu in the same run
        CHECK(FirstStarts(f) == 1);
    }
    {
        MainMenuFixture f(file); // the next run reads the same file
        CHECK(StoredSettings::GetInt("Analytics") == 1);
        f.OpenMenu();
        // The stored 1 from the first run is what suppresses the report here; nothing else carries
        // over between the two fixtures.
        CHECK(FirstStarts(f) == 0);
    }
}

// The odd value is neither reported nor corrected: -3 is still stored afterwards, so the warning
// is its only effect.
TEST_CASE("a stored \"Analytics\" other than 0 or 1 counts as reported, with a warning") {
    MainMenuFixture f;
    StoredSettings::SetInt("Analytics", -3);
    f.OpenMenu();
    CHECK(FirstStarts(f) == 0);
    CHECK(StoredSettings::GetInt("Analytics") == -3);
    CHECK(f.log.Contains(LogLevel::Warning, "stored \"Analytics\" = -3"));
}

TEST_CASE(
    "the entrance: girls glide in over 1.5 s, buttons usable only once the settings fade ends at 3.25 s") {
    MainMenuFixture f;
    Answered();
    f.OpenMenu();
    CHECK(f.device.keepScreenAwake);
    CHECK(f.Object("Title")->GetComponent<Animator>()->enabled());
    // Off screen at first, even at 20:9 (11.1 units either side, the girl 1.9 units half-wide).
    CHECK(std::fabs(Where("girl").x) > 13);
    // 11.1 + 1.9 = 13, so a centre further out than 13 leaves no part of the girl in view. The
    // absolute value lets each girl come from either side.
    CHECK(std::fabs(Where("girl2").x) > 13);

    f.Seconds(1.0f);
    for (const char* b : MainMenuFixture::kButtons)
        f.Tap(b); // nothing is usable yet
    // Together with the 1.0 s above this reaches 1.5 s, when the glide must have ended exactly on
    // the final places.
    f.Seconds(0.5f);
    CHECK(Where("girl").x == doctest::Approx(MainMenuScript::kGirlPlace.x));
    CHECK(Where("girl").y == doctest::Approx(MainMenuScript::kGirlPlace.y));
    CHECK(Where("girl2").x == doctest::Approx(MainMenuScript::kGirl2Place.x));
    CHECK(Where("girl2").y == doctest::Approx(MainMenuScript::kGirl2Place.y));

    // Stays -1 if Play never becomes usable within 4 s, which then fails the comparison below.
    float usableAt = -1;
    while (Time::time() < 4 && usableAt < 0) {
        f.Frame();
        if (f.Interactable("PlayButton")) usableAt = Time::time();
    }
    // The tolerance scales with the value: 0.01 * (1 + 3.25) is about 0.04 s, enough for the frame
    // steps.
    CHECK(usableAt == doctest::Approx(3.25f).epsilon(0.01));
    for (const char* b : MainMenuFixture::kButtons)
        CHECK_MESSAGE(f.Interactable(b), b);
    CHECK(f.Object("SettingButton")->GetComponent<Image>()->color.a == doctest::Approx(1));
    // the early presses changed nothing
    CHECK(f.e.ActiveSceneName() == MainMenuFixture::kMenu);
    // Counts all events, so a report from any of the early taps would show up as a second one.
    CHECK(f.analytics.events.size() == 1); // the first start only
    CHECK(f.device.openedUrls.empty());
    CHECK(f.device.quitRequests == 0);
    CHECK_FALSE(f.Active("ExitPopUpLayerPanel"));
    CHECK_FALSE(f.Active("SettingsPanel"));
    f.Seconds(1);
    CHECK(f.Object("PlayButton")->transform()->localScale().x == doctest::Approx(0.8f));
}

TEST_CASE("Play: usable buttons freeze, and the loading screen comes after the 0.5 s fade, 0.8 s wait and "
          "0.8 s fade-out") {
    MainMenuFixture f;
    Answered();
    f.device.networkReachable = true;
    f.OpenMenuAndWait();
    // A tilt set by hand gives the press something to undo; otherwise the rotation check below
    // could pass without a reset.
    f.Object("PlayButton")->transform()->SetLocalEulerZ(4); // mid-wiggle
    f.Tap("PlayButton");
    const float pressedAt = Time::time();
    GameObject* play = f.Object("PlayButton");
    // The press puts the scale back to exactly 1, although the entrance animation was heading for
    // 0.8.
    CHECK(play->transform()->localScale().x == 1);
    CHECK(play->transform()->localEulerZ() == doctest::Approx(0).epsilon(0.001));
    CHECK_FALSE(play->GetComponent<Animator>()->enabled());
    for (const char* b : MainMenuFixture::kButtons)
        CHECK_FALSE_MESSAGE(f.Interactable(b), b);
    CHECK(f.Reports("MainMenu", "PlayButtonClicked", "Play Button Clicked") == 1);

    f.Tap("PlayButton");                           // a second press does nothing
    CHECK(play->transform()->localScale().x == 1); // the entrance's grow to 0.8 does not resume
    CHECK(f.Reports("MainMenu", "PlayButtonClicked", "Play Button Clicked") == 1);
    // Ends at the scene change, or after 4 s if none comes, so a stuck fade fails the checks below
    // instead of looping forever.
    while (f.e.ActiveSceneName() == MainMenuFixture::kMenu && Time::time() - pressedAt < 4)
        f.Frame();
    // 0.5 + 0.8 + 0.8 = 2.1 s, within about 0.06 s. The ignored second press must not restart this
    // sequence.
    CHECK(Time::time() - pressedAt == doctest::Approx(2.1f).epsilon(0.02));
    CHECK(f.e.ActiveSceneName() == "LoadingScene");
    CHECK(LoadingScene::TargetSceneNumber() == 5);
    CHECK(GameManager::showAds); // online: the pacing rule armed an interstitial
}

TEST_CASE("rate us opens the store's web page for the package and leaves the menu as it is") {
    MainMenuFixture f;
    Answered();
    f.OpenMenuAndWait();
    f.Tap("RateUsButton");
    AnswerGate(f);
    f.Frame();
    // Stops the test before the index below if no page, or more than one, was opened.
    REQUIRE(f.device.openedUrls.size() == 1);
    CHECK(f.device.openedUrls[0] == GameConfig::Get().StoreWebLink());
    // The comparison above would also accept a configured link lacking the package name; this one
    // would not.
    CHECK(f.device.openedUrls[0].find(GameConfig::Get().PackageName()) != std::string::npos);
    CHECK(f.Reports("MainMenu", "RateUs", "RateUs Button Clicked") == 1);
    for (const char* b : MainMenuFixture::kButtons)
        CHECK_MESSAGE(f.Interactable(b), b);
}

TEST_CASE(
    "music: one music object after a second visit; switched off it plays on at 0, also back on the menu") {
    MainMenuFixture f;
    Answered();
    f.OpenMenuAndWait();
    CHECK(f.CountObjects("BGMusic") == 1);
    GameObject* first = f.Object("BGMusic");
    CHECK(first->GetComponent<AudioSource>()->isPlaying());

    f.Tap("SettingButton");
    CHECK_FALSE(f.Active("PlayButton")); // Play hides while the panel is open in the menu
    CHECK(f.Volume("SoundManager", 0) == 1);
    CHECK(f.Volume("ExitPopUp") == 0); // an object's own channel falls silent
    f.Tap("MusicButton");
    f.Tap("CrossButton");
    CHECK(f.Active("PlayButton"));
    // Looked up by pointer to show that the object already playing was silenced, not replaced.
    CHECK(f.Volume(first) == 0);

    f.Open("5.Women Color"); // the music object lives on in other scenes
    CHECK(f.CountObjects("BGMusic") == 1);
    CHECK(f.Volume("BGMusic") == 0);
    // Switching music off mutes it and does not stop it, so the source still plays at volume 0.
    CHECK(f.Object("BGMusic")->GetComponent<AudioSource>()->isPlaying());

    f.OpenMenu();
    f.Frame();
    CHECK(f.CountObjects("BGMusic") == 1);
    // Fetched again by name, because the second visit may have put a new object in place of the
    // first.
    GameObject* second = f.Object("BGMusic");
    CHECK(MainMenuScript::bgMusic.Get() == second);
    CHECK(f.Volume(second) == 0);
    CHECK(second->GetComponent<AudioSource>()->isPlaying());
    // One start for each of the two menu visits; the visit to the other scene adds none, and being
    // muted does not prevent the restart.
    CHECK(f.audio.Count(AudioRecord::Kind::Play, "music") == 2); // restarted from the beginning
}

TEST_CASE("more games keeps its operation: it freezes the menu and the router brings the player back") {
    MainMenuFixture f;
    Answered();
    f.OpenMenuAndWait();
    // Called on the script directly, as kButtons lists no button for it.
    f.Object("MainMenuScript")->GetComponent<MainMenuScript>()->MoreGamesButtonPressed();
    for (const char* b : MainMenuFixture::kButtons)
        CHECK_FALSE_MESSAGE(f.Interactable(b), b);
    f.Seconds(1.7f);
    CHECK(f.e.ActiveSceneName() == "LoadingScene");
    CHECK(LoadingScene::TargetSceneNumber() == 10);
    // Number 10 has no scene, so the loading screen logs an error and returns to the menu instead
    // of staying put.
    f.Seconds(3.6f);
    CHECK(f.e.ActiveSceneName() == MainMenuFixture::kMenu);
    CHECK(f.log.Contains(LogLevel::Error, "scene number 10 has no scene"));
}
