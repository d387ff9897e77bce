/*
 * Checks the MobAdsNetwork facade against a fake ad client that belongs to the fixture itself. The
 * fixture clears the stored settings, installs the fake and loads a scene with the facade; a test
 * then starts the service, completes the start by hand and emits ad events in place of a real
 * network. What the facade did is read from the fake's log and counters, the captured log lines
 * and the recorded links. Events are emitted directly, so apart from the fixture's first frame and
 * one scene reload no frames are run.
 */
#include <doctest/doctest.h>

#include "FakeAdClient.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/services/Application.h"
#include "engine/settings/StoredSettings.h"
#include "game/services/MobAdsNetwork.h"

using namespace engine;
using game::MobAdsNetwork;

namespace {
// Settings, ad client and facade instance are shared by the whole program, so the fixture puts all
// three in a known state before the scene is loaded and clears them again at the end.
struct AdsFixture {
    Engine e;
    FakeAdClient client;
    LogCapture log;
    AdsFixture() {
        StoredSettings::Close();
        // A consent value left by another test would change the requests, and the case with
        // nothing stored needs it to be absent.
        StoredSettings::DeleteAll();
        // Has to come before the scene is loaded, so that the facade finds the fake from its first
        // call on.
        Ads::SetClient(&client);
        MobAdsNetwork::ResetForTests();
        e.RegisterScene("Menu", [](Scene& s) {
            auto ads = s.CreateGameObject("MobAdsNetwork")->AddComponent<MobAdsNetwork>();
            ads->PackageName = "com.petalsalon.game";
            ads->BannerID = "banner";
            ads->RewardedVideoId = "rewarded";
            ads->InterstitialIds = {"i0", "i1", "i2"};
        });
        e.LoadSceneNow("Menu");
        e.Frame(1.f / 60);
    }
    ~AdsFixture() {
        MobAdsNetwork::ResetForTests();
        // Only a pointer was handed over, so it is withdrawn here, before the client member is
        // destroyed.
        Ads::SetClient(nullptr);
        StoredSettings::DeleteAll();
    }
    MobAdsNetwork& Ads() { return *MobAdsNetwork::instance; }
};
} // namespace

TEST_CASE("requests carry npa=1 unless consent 1 is stored, and the partner hears the same") {
    struct Case {
        int stored; // -1: none
        bool consent;
    };
    // Each round builds a new fixture, which wipes the value stored by the round before. Of 0, 1
    // and 7 only 1 counts as consent; nothing stored counts as a refusal.
    for (Case c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{7, false}}) {
        AdsFixture f;
        if (c.stored >= 0) StoredSettings::SetInt("ConsentSet", c.stored);
        f.Ads().InitializeAds();
        CHECK(f.client.lastConsent == c.consent);
        f.client.CompleteInit();
        // Makes sure the loop below has something to check.
        REQUIRE_FALSE(f.client.log.requests.empty());
        for (auto& r : f.client.log.requests) {
            CHECK(r.keywords == std::vector<std::string>{"game"});
            CHECK((r.extras.count("npa") == 1) == !c.consent);
            if (!c.consent) CHECK(r.extras.at("npa") == "1");
        }
    }
}

TEST_CASE("start-up loads all three kinds once; a second InitializeAds after it does nothing") {
    AdsFixture f;
    CHECK(f.log.Contains("Package Name IS :com.petalsalon.game"));
    f.Ads().InitializeAds();
    f.Ads().InitializeAds(); // still starting: asks again, as the facade only marks the end
    CHECK(f.client.initCalls == 2);
    // The fake holds a single pending callback, so this runs only the latest one, and one ad of
    // each kind is made.
    f.client.CompleteInit();
    CHECK(f.Ads().initialized);
    CHECK(f.client.Created("interstitial:") == std::vector<std::string>{"i0"});
    CHECK(f.client.Created("banner:") == std::vector<std::string>{"banner"});
    CHECK(f.client.Created("rewarded:") == std::vector<std::string>{"rewarded"});
    f.Ads().InitializeAds();
    CHECK(f.client.initCalls == 2);
}

TEST_CASE("interstitial units rotate 0, 1, 2, 0, 1 on every close or failure") {
    AdsFixture f;
    f.Ads().InitializeAds();
    f.client.CompleteInit();
    f.client.lastInterstitial->onAdClosed.Emit();
    f.client.lastInterstitial->onAdFailedToLoad.Emit("no fill");
    f.client.lastInterstitial->onAdClosed.Emit();
    f.client.lastInterstitial->onAdClosed.Emit();
    // The rotation wraps around: after the last unit, i2, comes i0 again.
    CHECK(f.client.Created("interstitial:") == std::vector<std::string>{"i0", "i1", "i2", "i0", "i1"});
    CHECK(f.log.Contains("HandleInterstitialFailedToLoad event received with message: no fill"));
    // Only a loaded interstitial is shown.
    f.Ads().ShowInterstitial();
    CHECK(f.client.lastInterstitial->shows == 0);
    f.client.lastInterstitial->loaded = true;
    f.Ads().ShowInterstitial();
    CHECK(f.client.lastInterstitial->shows == 1);
}

TEST_CASE("rewarded video: fail before start, success only on reward, a close without reward calls neither") {
    AdsFixture f;
    int success = 0, fail = 0;
    auto ok = [&] { ++success; };
    auto ko = [&] { ++fail; };
    // Nothing has been started, so there is no video to show and the fail callback answers at
    // once.
    f.Ads().ShowRewardedAd(ok, ko);
    CHECK(fail == 1);

    f.Ads().InitializeAds();
    f.client.CompleteInit();
    f.Ads().ShowRewardedAd(ok, ko); // loaded: no
    CHECK(fail == 2);
    CHECK(f.log.Contains("Rewarded ad is not ready yet"));

    f.client.lastRewarded->loaded = true;
    f.Ads().ShowRewardedAd(ok, ko);
    CHECK(f.client.lastRewarded->shows == 1);
    // Used for its address alone: the close below makes the facade put a new ad in its place.
    auto* first = f.client.lastRewarded;
    first->onAdClosed.Emit(); // closed early
    CHECK(success == 0);
    // Still the two failures from before the show; closing early adds none.
    CHECK(fail == 2);
    CHECK(f.client.lastRewarded != first); // a new one is loading
    CHECK(f.log.Contains("RewardedAdClosed event received"));

    f.client.lastRewarded->loaded = true;
    f.Ads().ShowRewardedAd(ok, ko);
    // Success is counted here, at the reward; the close that follows leaves it at 1.
    f.client.lastRewarded->onUserEarnedReward.Emit();
    f.client.lastRewarded->onAdClosed.Emit();
    CHECK(success == 1);

    f.client.lastRewarded->loaded = true;
    f.Ads().ShowRewardedAd(ok, ko);
    // The third failure: this one arrives by event, after Show was called, and still reaches the
    // callback given to ShowRewardedAd.
    f.client.lastRewarded->onAdFailedToShow.Emit("boom");
    CHECK(fail == 3);
    CHECK(f.log.Contains("RewardedAdFailedToShow event received with message: boom"));
}

TEST_CASE("a second facade destroys itself and the first survives scene loads") {
    AdsFixture f;
    MobAdsNetwork* first = MobAdsNetwork::instance.Get();
    // Loading the same scene again builds a second facade, and the frame after it lets that one
    // disappear before the count.
    f.e.LoadSceneNow("Menu");
    f.e.Frame(1.f / 60);
    CHECK(MobAdsNetwork::instance.Get() == first);
    int facades = 0;
    for (GameObject* go : f.e.AllObjects()) facades += go->GetComponent<MobAdsNetwork>() ? 1 : 0;
    CHECK(facades == 1);
}

TEST_CASE("rate us opens the store app page of the package") {
    AdsFixture f;
    // Clears links recorded by earlier tests, since the services object is shared.
    Application::DefaultServices().ClearRecords();
    f.Ads().RateUs();
    REQUIRE(Application::DefaultServices().openedUrls.size() == 1);
    CHECK(Application::DefaultServices().openedUrls[0] == "market://details?id=com.petalsalon.game");
}

#include "engine/ui/Text.h"
#include "game/services/AdsCallingScript.h"

TEST_CASE("the ad test panel counts rewarded outcomes in its labels") {
    AdsFixture f;
    auto* panel = GameObject::Create("panel")->AddComponent<game::AdsCallingScript>();
    auto* ok = GameObject::Create("ok")->AddComponent<Text>();
    auto* ko = GameObject::Create("ko")->AddComponent<Text>();
    // The test attaches the labels by hand; the panel writes its two counts into them.
    panel->successCount = ok;
    panel->failCOunt = ko;
    panel->InitializeAds();
    CHECK(ok->text == "0");
    f.client.CompleteInit();
    panel->ShowRewardedAd(); // nothing loaded yet
    CHECK(ko->text == "1");
    // The flag is set on the ad the facade already holds, so the next show goes through without a
    // new load.
    f.client.lastRewarded->loaded = true;
    panel->ShowRewardedAd();
    f.client.lastRewarded->onUserEarnedReward.Emit();
    CHECK(ok->text == "1");
    panel->HideBanner();
    CHECK(f.client.lastBanner->hides == 1);
}

TEST_CASE("an empty interstitial list loads no interstitial and warns instead of asking forever") {
    AdsFixture f;
    // Done after the scene function has filled the list and before the start reads it.
    f.Ads().InterstitialIds.clear();
    f.Ads().InitializeAds();
    f.client.CompleteInit();
    CHECK(f.client.Created("interstitial:").empty());
    CHECK(f.log.Contains(LogLevel::Warning, "no interstitial ad units are configured"));
    f.Ads().ShowInterstitial(); // nothing to show: nothing happens
}
