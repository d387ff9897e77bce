/*
 * Drives the MobAdsNetwork facade through a fake ad client and checks the requests, ad units,
 * callbacks, log lines and retry times that follow. A test builds an AdsFixture, which installs
 * the fake and loads a scene holding the facade; most then call InitializeAds and finish the start
 * with CompleteInit. From there the test plays the ad network: it marks ads as loaded, emits their
 * events and reads the outcome from the fake's log. Retries come due as frames pass, so the timed
 * tests run frames of 1/60 s. The facade is reached through a static instance, which the fixture
 * resets before and after each test.
 */
#include <doctest/doctest.h>

#include "FakeAdClient.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/services/Application.h"
#include "engine/settings/StoredSettings.h"
#include "game/GameScenes.h"
#include "game/gate/ParentalGate.h"
#include "game/services/MobAdsNetwork.h"

using namespace engine;
using game::MobAdsNetwork;

namespace {
// The order of the members matters: the engine comes first, then the fake client, then the log
// capture, and only then does the constructor load the scene. That way the facade finds the fake
// in place and its first log line is caught.
struct AdsFixture {
    Engine e;
    // Ownership goes to Ads; the fixture keeps a reference to drive the fake with.
    FakeAdClient& client = Ads::SetClient(std::make_unique<FakeAdClient>());
    LogCapture log;
    AdsFixture() {
        // Needed before the scene is loaded, since a facade created while another one is
        // registered destroys itself.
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
    ~AdsFixture() { MobAdsNetwork::ResetForTests(); }
    MobAdsNetwork& Ads() { return *MobAdsNetwork::instance; }
    void Seconds(float s) {
        // Rounds to whole frames: 1.1 s gives 66 frames.
        for (int i = 0; i < int(s * 60 + 0.5f); ++i)
            e.Frame(1.f / 60);
    }
    // Runs `seconds` of frames in which every interstitial and rewarded video fails to load as
    // soon as it has been made, as with no fill or no network.
    void FailEveryLoad(float seconds) {
        std::size_t answered = 0;
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) {
            // The answers come a frame after the request, as a network's would.
            for (const std::size_t asked = client.log.created.size(); answered < asked; ++answered) {
                const std::string& made = client.log.created[answered];
                if (made.rfind("interstitial:", 0) == 0)
                    client.lastInterstitial->onAdFailedToLoad.Emit("No fill");
                if (made.rfind("rewarded:", 0) == 0) client.lastRewarded->onAdFailedToLoad.Emit("No fill");
            }
            e.Frame(1.f / 60);
        }
    }
};

// The pauses between one request and the next.
std::vector<float> Pauses(const std::vector<float>& times) {
    // Gives one entry fewer than there are times: 0, 1, 3 becomes 1, 2. With no time or a single
    // one the result is empty.
    std::vector<float> out;
    for (std::size_t i = 1; i < times.size(); ++i)
        out.push_back(times[i] - times[i - 1]);
    return out;
}

// The failure comes a frame after the request, and the next request goes out in the first frame
// at or after its time: so up to two frames more than the pause.
bool AboutAPause(float measured, float expected) {
    // For an expected pause of 1 s this accepts about 0.998 to 1.035 s; the 0.002 s covers float
    // rounding.
    return measured > expected - 0.002f && measured < expected + 2.f / 60 + 0.002f;
}

void CheckPauses(const std::vector<float>& measured, const std::vector<float>& expected) {
    // Stops on a different length, as the loop indexes both lists by the size of the first.
    REQUIRE(measured.size() == expected.size());
    for (std::size_t i = 0; i < measured.size(); ++i) {
        CAPTURE(i);
        CHECK_MESSAGE(AboutAPause(measured[i], expected[i]), measured[i] << " instead of " << expected[i]);
    }
}
} // namespace

TEST_CASE("requests carry npa=1 unless consent 1 is stored, and the partner hears the same") {
    struct Case {
        int stored; // -1: none
        bool consent;
    };
    // The 7 shows that only the exact value 1 counts as consent, not just any value other than
    // zero.
    for (Case c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{7, false}}) {
        AdsFixture f;
        // Written after the facade exists and before InitializeAds, so the facade must read the
        // choice when it starts the service, not when it is created.
        if (c.stored >= 0) StoredSettings::SetInt("ConsentSet", c.stored);
        f.Ads().InitializeAds();
        CHECK(f.client.lastConsent == c.consent);
        f.client.CompleteInit();
        // Without this, the loop below would pass on an empty list and prove nothing.
        REQUIRE_FALSE(f.client.log.requests.empty());
        for (auto& r : f.client.log.requests) {
            CHECK(r.keywords == std::vector<std::string>{"game"});
            CHECK((r.extras.count("npa") == 1) == !c.consent);
            if (!c.consent) CHECK(r.extras.at("npa") == "1");
        }
    }
}

TEST_CASE("the service is started once: a call while it is starting or after it has started does nothing") {
    AdsFixture f;
    CHECK(f.log.Contains("Package Name IS :com.petalsalon.game"));
    f.Ads().InitializeAds();
    f.Ads().InitializeAds(); // the consent panel and the menu's ad set-up both ask at a later start
    CHECK(f.client.initCalls == 1);
    f.client.CompleteInit();
    CHECK(f.Ads().initialized);
    // One ad of each kind, although InitializeAds was called twice before the service was ready.
    CHECK(f.client.Created("interstitial:") == std::vector<std::string>{"i0"});
    CHECK(f.client.Created("banner:") == std::vector<std::string>{"banner"});
    CHECK(f.client.Created("rewarded:") == std::vector<std::string>{"rewarded"});
    f.Ads().InitializeAds();
    CHECK(f.client.initCalls == 1);
}

TEST_CASE("interstitial units rotate 0, 1, 2, 0, 1 on every close or failure") {
    AdsFixture f;
    f.Ads().InitializeAds();
    f.client.CompleteInit();
    // The start has made i0. This close makes i1, the failure leads to i2 after its pause, and the
    // two last closes make i0 and i1 again.
    f.client.lastInterstitial->onAdClosed.Emit();
    f.client.lastInterstitial->onAdFailedToLoad.Emit("no fill");
    // Just over the first pause of 1 s. A close needs no such wait: its successor is requested at
    // once.
    f.Seconds(1.1f); // a failed load is asked again after a pause
    f.client.lastInterstitial->onAdClosed.Emit();
    f.client.lastInterstitial->onAdClosed.Emit();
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
    // There is no rewarded ad before the start, so the fail callback is called straight away.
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
    // Kept to compare addresses. After the close the facade holds a new ad, so this pointer must
    // not be followed any more.
    auto* first = f.client.lastRewarded;
    first->onAdClosed.Emit(); // closed early
    CHECK(success == 0);
    CHECK(fail == 2);
    CHECK(f.client.lastRewarded != first); // a new one is loading
    CHECK(f.log.Contains("RewardedAdClosed event received"));

    f.client.lastRewarded->loaded = true;
    f.Ads().ShowRewardedAd(ok, ko);
    f.client.lastRewarded->onUserEarnedReward.Emit();
    // The close after a reward must not call success a second time, so the count stays at 1.
    f.client.lastRewarded->onAdClosed.Emit();
    CHECK(success == 1);

    f.client.lastRewarded->loaded = true;
    f.Ads().ShowRewardedAd(ok, ko);
    // A video that cannot be shown does count as a failure, unlike one closed early.
    f.client.lastRewarded->onAdFailedToShow.Emit("boom");
    CHECK(fail == 3);
    CHECK(f.log.Contains("RewardedAdFailedToShow event received with message: boom"));
}

TEST_CASE("a second facade destroys itself and the first survives scene loads") {
    AdsFixture f;
    MobAdsNetwork* first = MobAdsNetwork::instance.Get();
    // Runs the registered scene function again, which creates a second facade. The frame that
    // follows gives it time to go before the objects are counted.
    f.e.LoadSceneNow("Menu");
    f.e.Frame(1.f / 60);
    CHECK(MobAdsNetwork::instance.Get() == first);
    int facades = 0;
    for (GameObject* go : f.e.AllObjects())
        facades += go->GetComponent<MobAdsNetwork>() ? 1 : 0;
    CHECK(facades == 1);
}

TEST_CASE("rate us opens the store app page of the package once a grown-up has answered") {
    AdsFixture f;
    game::RegisterScenes(f.e); // the game's start puts the grown-up check in front of such links
    // The service records are shared between tests, so links opened earlier have to be cleared
    // first.
    Application::DefaultServices().ClearRecords();
    f.Ads().RateUs();
    CHECK(Application::DefaultServices().openedUrls.empty()); // not before a grown-up has answered
    REQUIRE(game::ParentalGate::IsOpen());
    // Turns each character into its number, '7' - '0' = 7. The last digit is enough to open the
    // link: no frame is run before the check.
    for (char digit : game::ParentalGate::instance->question().AnswerDigits())
        game::ParentalGate::instance->PressDigit(digit - '0');
    REQUIRE(Application::DefaultServices().openedUrls.size() == 1);
    CHECK(Application::DefaultServices().openedUrls[0] == "market://details?id=com.petalsalon.game");
}

TEST_CASE("rate us with no grown-up check to go through opens nothing and says so") {
    AdsFixture f;
    // A static pointer, shared by the whole test program. It is put back right after the call so
    // that later tests find the guard in place.
    auto* wired = MobAdsNetwork::openGuardedLink;
    MobAdsNetwork::openGuardedLink = nullptr;
    Application::DefaultServices().ClearRecords();
    f.Ads().RateUs();
    MobAdsNetwork::openGuardedLink = wired;
    CHECK(Application::DefaultServices().openedUrls.empty());
    CHECK_FALSE(game::ParentalGate::IsOpen());
    CHECK(
        f.log.Contains(LogLevel::Error, "no grown-up check to open market://details?id=com.petalsalon.game"));
}

#include "engine/ui/Text.h"
#include "game/services/AdsCallingScript.h"

TEST_CASE("the ad test panel counts rewarded outcomes in its labels") {
    AdsFixture f;
    auto* panel = GameObject::Create("panel")->AddComponent<game::AdsCallingScript>();
    auto* ok = GameObject::Create("ok")->AddComponent<Text>();
    auto* ko = GameObject::Create("ko")->AddComponent<Text>();
    panel->successCount = ok;
    panel->failCOunt = ko;
    // The labels are attached before this call, and the success label must read "0" after it.
    panel->InitializeAds();
    CHECK(ok->text == "0");
    f.client.CompleteInit();
    // The start has finished and an ad exists, but its loaded flag is still false, so this counts
    // as a failure.
    panel->ShowRewardedAd(); // nothing loaded yet
    CHECK(ko->text == "1");
    f.client.lastRewarded->loaded = true;
    panel->ShowRewardedAd();
    f.client.lastRewarded->onUserEarnedReward.Emit();
    CHECK(ok->text == "1");
    panel->HideBanner();
    CHECK(f.client.lastBanner->hides == 1);
}

TEST_CASE("an empty interstitial list loads no interstitial and warns instead of asking forever") {
    AdsFixture f;
    // The scene function has filled the list, so it must be emptied before InitializeAds asks for
    // the first unit.
    f.Ads().InterstitialIds.clear();
    f.Ads().InitializeAds();
    f.client.CompleteInit();
    CHECK(f.client.Created("interstitial:").empty());
    CHECK(f.log.Contains(LogLevel::Warning, "no interstitial ad units are configured"));
    f.Ads().ShowInterstitial(); // nothing to show: nothing happens
}

TEST_CASE("failed loads are asked again after 1, 2, 4 ... 60 s, one log line per step; a fill starts again "
          "at 1 s") {
    AdsFixture f;
    f.Ads().InitializeAds();
    f.client.CompleteInit();
    f.FailEveryLoad(300);
    // Asked at 0, 1, 3, 7, 15, 31, 63, 123, 183 and 243 s; the next one waits until 303 s.
    const std::vector<float> pauses{1, 2, 4, 8, 16, 32, 60, 60, 60};
    for (const char* kind : {"interstitial:", "rewarded:"}) {
        CAPTURE(kind);
        CheckPauses(Pauses(f.client.CreatedAt(kind)), pauses);
    }
    // Ten requests give ten failures, but only seven waiting lines: one each for 1, 2, 4, 8, 16,
    // 32 and the first 60 s. The repeated 60 s pauses add no line.
    CHECK(f.log.Count("HandleInterstitialFailedToLoad event received with message: No fill") == 10);
    CHECK(f.log.Count("RewardedAdFailedToLoad event received with message: No fill") == 10);
    CHECK(f.log.Count("ads: the next interstitial request waits") == 7);
    CHECK(f.log.Count("ads: the next rewarded video request waits") == 7);
    CHECK(f.log.Contains("ads: the next interstitial request waits 60 s"));
    CHECK(f.Ads().interstitialRetry().Pause() == 60);

    // The next request fills; shown and closed, its successor fails and waits 1 s only.
    f.Seconds(3.5f); // each pause may have ended up to a frame late
    REQUIRE(f.client.Created("interstitial:").size() == 11);
    // The fill is what sets the pause back. The close then requests the twelfth ad at once; its
    // failure brings the thirteenth about 1 s later, not 60 s.
    f.client.lastInterstitial->onAdLoaded.Emit();
    f.client.lastInterstitial->onAdClosed.Emit();
    REQUIRE(f.client.Created("interstitial:").size() == 12);
    f.FailEveryLoad(1.1f);
    const std::vector<float> times = f.client.CreatedAt("interstitial:");
    REQUIRE(times.size() == 13);
    CHECK(AboutAPause(times[12] - times[11], 1));
}

TEST_CASE("the network coming back asks for the waiting ads at once and starts the pauses again") {
    AdsFixture f;
    // Set before the start, so that the later change to true is a return of the network and not
    // its first state.
    Application::DefaultServices().networkReachable = false;
    f.Ads().InitializeAds();
    f.client.CompleteInit();
    f.FailEveryLoad(20); // asked at 0, 1, 3, 7, 15; the next would wait until 31 s
    REQUIRE(f.client.Created("interstitial:").size() == 5);
    Application::DefaultServices().networkReachable = true;
    // Long enough for the next network check to notice the change, for the first pause of 1 s and
    // for three more frames.
    f.FailEveryLoad(1.05f + MobAdsNetwork::kNetworkCheckSeconds);
    CHECK(f.log.Count("ads: the network is back") == 1);
    for (const char* kind : {"interstitial:", "rewarded:"}) {
        CAPTURE(kind);
        const std::vector<float> times = f.client.CreatedAt(kind);
        // Five requests made offline, one when the network returns and one after the fresh 1 s
        // pause.
        REQUIRE(times.size() == 7); // at once, and again a second later
        CHECK(AboutAPause(times[6] - times[5], 1));
    }
}

TEST_CASE("an interstitial that fails to show is replaced by a new load after a pause") {
    AdsFixture f;
    f.Ads().InitializeAds();
    f.client.CompleteInit();
    f.client.lastInterstitial->loaded = true;
    f.Ads().ShowInterstitial();
    REQUIRE(f.client.lastInterstitial->shows == 1);
    f.client.lastInterstitial->loaded = false; // a shown ad is used up
    f.client.lastInterstitial->onAdFailedToShow.Emit("could not show");
    CHECK(f.log.Contains("HandleInterstitialFailedToShow event received with message: could not show"));
    // No close event follows a failed show, so the failure itself has to release the game.
    CHECK_FALSE(f.Ads().HoldingTheGame());
    f.Seconds(1.1f);
    // The replacement is the next unit in the rotation, not i0 again.
    CHECK(f.client.Created("interstitial:") == std::vector<std::string>{"i0", "i1"});
}
