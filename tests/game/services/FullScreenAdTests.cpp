#include <doctest/doctest.h>

#include "game/core/LoadingScene.h"
#include "game/menus/consent/ConcentAndPolicy.h"
#include "tests/game/menus/mainmenu/MainMenuFixture.h"

using namespace engine;
using namespace game;

namespace {
// The effective volume of the music as the mixer hears it; -1 when it is not playing.
float MusicHeard(const RecordingAudioBackend& audio) {
    for (const auto& voice : audio.ActiveVoices())
        if (voice.source == "BGMusic") return voice.volume;
    return -1;
}

// A returning player online on the main menu, past its entrance, with ads loaded.
void MenuWithAds(MainMenuFixture& f) {
    StoredSettings::SetInt(ConcentAndPolicy::kConsentKey, 1);
    f.device.networkReachable = true;
    f.OpenMenuAndWait();
    f.ads.CompleteInit();
    f.ads.lastInterstitial->loaded = true;
    f.ads.lastRewarded->loaded = true;
    REQUIRE(MusicHeard(f.audio) == 1);
}
} // namespace

TEST_CASE(
    "an interstitial holds the loading screen and mutes the music; the menu's entrance comes after it") {
    MainMenuFixture f;
    MenuWithAds(f);
    GameManager::showAds = false; // only the home button's interstitial is due
    GameManager::showAdsOnHome = true;
    LoadingScene::LoadScene(0);
    for (int i = 0; i < 180 && f.ads.lastInterstitial->shows == 0; ++i)
        f.Frame();
    REQUIRE(f.ads.lastInterstitial->shows == 1);
    f.ads.lastInterstitial->onAdOpening.Emit();
    f.Seconds(10); // a player looking at the ad for a while
    CHECK(f.e.ActiveSceneName() == "LoadingScene");
    CHECK(Time::timeScale() == 0);
    CHECK(MusicHeard(f.audio) == 0);

    f.ads.lastInterstitial->onAdClosed.Emit();
    CHECK(Time::timeScale() == 1);
    CHECK(MusicHeard(f.audio) == 1);
    for (int i = 0; i < 180 && f.e.ActiveSceneName() == "LoadingScene"; ++i)
        f.Frame();
    REQUIRE(f.e.ActiveSceneName() == MainMenuFixture::kMenu);
    f.Frame();
    CHECK_FALSE(f.Interactable("PlayButton")); // the entrance is still to come
    f.Seconds(3.4f);
    CHECK(f.Interactable("PlayButton"));
}

TEST_CASE("a rewarded video holds the game and mutes the music until it closes") {
    MainMenuFixture f;
    MenuWithAds(f);
    f.Open("2. Women Selection Scene");
    f.Seconds(1.5f);
    f.Tap("VideoAdButton0");
    f.Tap("VideoYesButton");
    REQUIRE(f.ads.lastRewarded->shows == 1);
    f.ads.lastRewarded->onAdOpening.Emit();
    CHECK(Time::timeScale() == 0);
    f.Frame();
    CHECK(MusicHeard(f.audio) == 0);
    f.ads.lastRewarded->onUserEarnedReward.Emit();
    CHECK(Time::timeScale() == 0); // the video is still up
    f.ads.lastRewarded->onAdClosed.Emit();
    CHECK(Time::timeScale() == 1);
    CHECK(MusicHeard(f.audio) == 1);
    CHECK_FALSE(GameManager::gamePaused);
    CHECK(StoredSettings::GetInt("VideoAdButton0", 0) == 1);
}
