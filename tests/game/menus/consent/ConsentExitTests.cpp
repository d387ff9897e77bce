/*
 * Plays the main menu through taps and stepped frames, and checks what the consent question, the
 * privacy note, the banner and the exit pop-up leave behind in the stored settings and in the
 * recorded ad and device calls. The order matters: a test builds its fixture first, then writes
 * any stored answer and device state it needs, and only then opens the menu, whose start depends
 * on them. Ad requests are looked at only after CompleteInit has stood in for the ad service's
 * reply.
 */
#include <doctest/doctest.h>

#include <optional>

#include "game/core/LoadingScene.h"
#include "game/menus/consent/ConcentAndPolicy.h"
#include "game/services/GameConfig.h"
#include "tests/game/gate/GateAnswer.h"
#include "tests/game/menus/mainmenu/MainMenuFixture.h"

using namespace engine;
using namespace game;

namespace {
constexpr const char* kConsent = ConcentAndPolicy::kConsentKey;

// Holds only if the "npa" extra is present and exactly "1"; a request without the key counts as
// personalised.
bool NonPersonalised(const AdRequest& r) {
    auto it = r.extras.find("npa");
    return it != r.extras.end() && it->second == "1";
}
} // namespace

// Having an answer and having consent are separate: a stored 7 suppresses the question and starts
// the ad service like 0 or 1, but counts as refused, logs a warning and stays 7.
TEST_CASE("consent at the menu's start: asked only when no answer is stored, never overwritten") {
    struct Case {
        std::optional<int> stored;
        bool online;
    };
    const Case cases[] = {
        {std::nullopt, true}, {std::nullopt, false}, {0, true}, {0, false}, {1, true}, {1, false}, {7, true}};
    for (const Case& c : cases) {
        CAPTURE(c.stored.value_or(-1));
        CAPTURE(c.online);
        MainMenuFixture f;
        // Written before OpenMenu so that the menu's start finds it; with nullopt the key must
        // stay absent.
        if (c.stored) StoredSettings::SetInt(kConsent, *c.stored);
        f.device.networkReachable = c.online;
        f.OpenMenu();
        f.Seconds(0.5f);
        // Tests whether the optional holds a value, not the value itself, so a stored 0 still
        // means "answered".
        CHECK(f.Active("ConsentPopUp") == !c.stored);
        CHECK(StoredSettings::HasKey(kConsent) == bool(c.stored));
        if (c.stored) CHECK(StoredSettings::GetInt(kConsent) == *c.stored);
        CHECK((f.ads.initCalls > 0) == bool(c.stored)); // no ad service before an answer
        // Needs both an answer and a network. For {0, false} the ad service is called, yet this
        // flag stays false.
        CHECK(GameManager::mobAdsInitialized == (c.stored && c.online));
        if (c.stored) CHECK(f.ads.lastConsent == (*c.stored == 1));
        // An empty optional never equals 7, so the unanswered cases expect no warning here.
        CHECK(f.log.Contains(LogLevel::Warning, "\"ConsentSet\" = 7") == (c.stored == 7));
    }
}

TEST_CASE(
    "first run: the ad service starts with the answer; a declined answer stays 0 after an online restart") {
    // TempFile deletes any leftover file, so it is called once for both runs; a second call would
    // wipe the answer the first run stored.
    const std::string file = MainMenuFixture::TempFile("consent.cfg");
    {
        MainMenuFixture f(file);
        f.device.networkReachable = true;
        f.OpenMenu();
        f.Seconds(4); // the menu behind has come in; the question still covers it
        CHECK(f.Active("ConsentPopUp"));
        CHECK(f.ads.initCalls == 0);
        f.Tap("PlayButton"); // behind the question's backdrop
        CHECK(f.Reports("MainMenu", "PlayButtonClicked", "Play Button Clicked") == 0);
        f.Tap("ConsentDeclineButton");
        CHECK_FALSE(f.Active("ConsentPopUp"));
        // The default of -1 tells a stored 0 apart from a missing key, which would also read as 0
        // if the default were 0.
        CHECK(StoredSettings::GetInt(kConsent, -1) == 0);
        CHECK(f.ads.initCalls == 1);
        CHECK_FALSE(f.ads.lastConsent);
    }
    {
        MainMenuFixture f(file);
        f.device.networkReachable = true;
        f.OpenMenu();
        CHECK_FALSE(f.Active("ConsentPopUp"));
        CHECK(StoredSettings::GetInt(kConsent, -1) == 0);
        CHECK(GameManager::mobAdsInitialized);
        REQUIRE(f.ads.initCalls >= 1);
        CHECK_FALSE(f.ads.lastConsent);
        f.ads.CompleteInit();
        // Without this the loop below would pass on an empty list and prove nothing.
        REQUIRE_FALSE(f.ads.log.requests.empty());
        for (const AdRequest& r : f.ads.log.requests)
            CHECK(NonPersonalised(r));
    }
}

TEST_CASE("first run: the answer marks the ad service started, so the next scenes' ad set-up counts") {
    for (bool accept : {true, false}) {
        CAPTURE(accept);
        MainMenuFixture f;
        f.device.networkReachable = true;
        f.OpenMenu();
        f.Seconds(4);
        // Online alone is not enough: the flag waits for the answer, whichever it is.
        CHECK_FALSE(GameManager::mobAdsInitialized);
        f.Tap(accept ? "ConsentAcceptButton" : "ConsentDeclineButton");
        CHECK(GameManager::mobAdsInitialized);
        f.ads.CompleteInit();
        f.Tap("PlayButton");
        // The 600 frames are only an upper limit, so a scene that never arrives fails the REQUIRE
        // below instead of hanging the test.
        for (int i = 0; i < 600 && f.e.ActiveSceneName() != "5.Women Color"; ++i)
            f.Frame();
        REQUIRE(f.e.ActiveSceneName() == "5.Women Color");
        f.Frame();
        CHECK(GameManager::showAds); // armed by the girl selection's own ad set-up
    }
}

TEST_CASE("accepting stores 1 and starts personalised ads") {
    MainMenuFixture f;
    f.OpenMenu();
    f.Tap("ConsentAcceptButton");
    CHECK(StoredSettings::GetInt(kConsent, -1) == 1);
    CHECK_FALSE(f.Active("ConsentPopUp"));
    CHECK(f.ads.initCalls == 1);
    CHECK(f.ads.lastConsent);
}

TEST_CASE("the privacy note opens and closes any number of times without touching consent") {
    MainMenuFixture f;
    f.OpenMenu();
    // Three rounds show that closing the note leaves it ready to open again and the question still
    // tappable.
    for (int i = 0; i < 3; ++i) {
        f.Tap("ConsentPrivacyButton");
        CHECK(f.Active("PrivacyPopUp"));
        f.Tap("PrivacyOkButton");
        CHECK_FALSE(f.Active("PrivacyPopUp"));
    }
    f.Tap("ConsentPrivacyButton");
    f.Tap("PrivacyReadButton");
    AnswerGate(f);
    // Comparing the whole list also catches a second opening, not just a wrong address.
    CHECK(f.device.openedUrls == std::vector<std::string>{GameConfig::Get().PrivacyUrl()});
    CHECK_FALSE(StoredSettings::HasKey(kConsent));
    CHECK(f.Active("ConsentPopUp"));
    CHECK(f.ads.initCalls == 0);
}

TEST_CASE("the menu's privacy button opens the policy from the configuration") {
    MainMenuFixture f;
    StoredSettings::SetInt(kConsent, 1);
    f.OpenMenuAndWait();
    f.Tap("PrivacyButton");
    AnswerGate(f);
    CHECK(f.device.openedUrls == std::vector<std::string>{GameConfig::Get().PrivacyUrl()});
    CHECK(StoredSettings::GetInt(kConsent) == 1);
}

TEST_CASE("the menu asks for no banner: the next loading screen shows it again") {
    MainMenuFixture f;
    StoredSettings::SetInt(kConsent, 1);
    f.device.networkReachable = true;
    f.OpenMenu();
    f.ads.CompleteInit();
    CHECK(GameManager::isBannerHide);
    CHECK(GameManager::showAds); // leaving the menu is worth an interstitial
    // Guards the dereference at the end of the test.
    REQUIRE(f.ads.lastBanner);
    // Called directly, which skips the menu's own way out through Play and tests only the loading
    // screen's effect on the banner.
    LoadingScene::LoadScene(5);
    f.Frames(2);
    CHECK(f.e.ActiveSceneName() == "LoadingScene");
    CHECK_FALSE(GameManager::isBannerHide);
    // Exactly one show means the menu itself never showed the banner before this.
    CHECK(f.ads.lastBanner->shows == 1);
}

TEST_CASE("exit: no brings back every listed button, also one hidden before; yes quits") {
    MainMenuFixture f;
    StoredSettings::SetInt(kConsent, 1);
    f.OpenMenuAndWait();
    f.Tap("ExitButton");
    CHECK(f.Active("ExitPopUpLayerPanel"));
    CHECK(f.Active("ExitPopUpLayerBackdrop"));
    for (const char* b : MainMenuFixture::kButtons)
        CHECK_FALSE_MESSAGE(f.Active(b), b);
    f.Tap("ExitNoButton");
    CHECK_FALSE(f.Active("ExitPopUpLayerPanel"));
    CHECK_FALSE(f.Active("ExitPopUpLayerBackdrop"));
    for (const char* b : MainMenuFixture::kButtons)
        CHECK_MESSAGE(f.Active(b), b);
    CHECK(f.audio.Count(AudioRecord::Kind::OneShot, "click") >= 2); // the exit button's and no's

    // "No" switches on the whole button list without remembering earlier states, so a button
    // hidden beforehand comes back too.
    f.Object("RateUsButton")->SetActive(false);
    f.Tap("ExitButton");
    f.Tap("ExitNoButton");
    CHECK(f.Active("RateUsButton"));

    f.Tap("ExitButton");
    f.Tap("ExitYesButton");
    // The device only counts the request, so the test goes on running after "yes".
    CHECK(f.device.quitRequests == 1);
}

TEST_CASE("where the game cannot quit (a browser page) the exit button never shows, also after a pop-up") {
    MainMenuFixture f;
    // Set before the menu opens, so the exit button is already left out when the menu starts.
    f.device.canQuit = false;
    StoredSettings::SetInt(kConsent, 1);
    f.OpenMenuAndWait();
    CHECK_FALSE(f.Active("ExitButton"));
    CHECK(f.Active("SettingButton"));
    // A press where the exit button stands elsewhere (180 canvas units under the settings
    // button, one pixel a unit at 1080 high) opens nothing.
    const Vector2 exitPlace = f.ScreenRectOf("SettingButton").center() - Vector2{0, 180};
    // Pressed by position because a hidden button cannot show what a tap on its place does. Press
    // and release get a frame each, as a real click would.
    Input::QueueMouseDown(exitPlace);
    f.Frame();
    Input::QueueMouseUp(exitPlace);
    f.Frame();
    CHECK_FALSE(f.Active("ExitPopUpLayerPanel"));
    // The interaction lock and the settings panel bring every other button back, not this one.
    f.Tap("SettingButton");
    f.Tap("CrossButton");
    f.Seconds(1);
    CHECK(f.Active("SettingButton"));
    CHECK(f.Active("PlayButton"));
    CHECK_FALSE(f.Active("ExitButton"));
    CHECK(f.device.quitRequests == 0);
    f.device.canQuit = true;
}
