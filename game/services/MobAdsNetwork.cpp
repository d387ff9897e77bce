/*
 * Owns the banner, interstitial and rewarded ads behind one instance that outlives scene changes.
 * InitializeAds starts the ad service, whose callback loads the formats in use. From then on the
 * ads' own events drive the work: opening a full-screen ad holds the game, closing it lets go and
 * loads a successor, and a failed load arms an AdRetry that Update polls. Each format keeps its
 * event connections in a list that is cleared when its ad is done or replaced, so an old ad cannot
 * act on the state of a new one.
 */
#include "game/services/MobAdsNetwork.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "game/services/GameConfig.h"

namespace game {

using engine::Log;
using engine::Time;

namespace {
std::string Seconds(float s) {
    // The cast cuts off the fraction, so adding a half first rounds to the nearest second: 2.6
    // becomes 3.
    return std::to_string(int(s + 0.5f)) + " s";
}
} // namespace

void MobAdsNetwork::Awake() {
    // The first instance wins and a later copy removes its own object. Start, Update and OnDestroy
    // test instance too, so such a copy neither loads ads nor clears the pointer to the first.
    if (instance && instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    instance = this;
}

void MobAdsNetwork::Start() {
    if (instance.Get() != this || initialized) return;
    if (PackageName.empty())
        Log::Error("Please enter a valid package name for the ad network in the scene set-up");
    else
        Log::Message("Package Name IS :" + PackageName);
}

void MobAdsNetwork::Update() {
    if (instance.Get() != this) return;
    const float now = Time::realtimeSinceStartup();
    // Runs before the two TakeDue calls, so a retry hurried here is due at this same now and goes
    // out in this frame.
    WatchNetwork(now);
    if (interstitialRetries.TakeDue(now)) LoadInterstitial();
    if (rewardedRetries.TakeDue(now)) CreateAndLoadRewardedAd();
}

void MobAdsNetwork::WatchNetwork(float now) {
    // Reachability matters only to a pending retry, so nothing is polled while none waits.
    if (!interstitialRetries.Waiting() && !rewardedRetries.Waiting()) return;
    if (now < nextNetworkCheck) return;
    nextNetworkCheck = now + kNetworkCheckSeconds;
    const bool reachable = engine::Application::IsNetworkReachable();
    // Only the change from unreachable to reachable hurries the retries. Failures on a working
    // network keep their growing pauses.
    if (reachable && !networkWasReachable) {
        Log::Message("ads: the network is back; asking for ads again");
        interstitialRetries.Hurry(now);
        rewardedRetries.Hurry(now);
    }
    networkWasReachable = reachable;
}

void MobAdsNetwork::Retry(AdRetry& retry, const char* kind) {
    const float before = retry.Pause();
    const float pause = retry.Failed(Time::realtimeSinceStartup());
    // Logged only when the pause changes: the steps from 1 to 60 seconds each appear, and repeated
    // waits of 60 stay quiet.
    if (pause != before)
        Log::Message(std::string("ads: the next ") + kind + " request waits " + Seconds(pause));
}

void MobAdsNetwork::OnDestroy() {
    if (instance.Get() != this) return;
    // Must come before the ads go: once the connections are cleared no closing event can arrive,
    // and the game would stay at time scale 0 with its music muted.
    fullScreen.EndAll();
    bannerEvents.clear();
    interstitialEvents.clear();
    rewardedEvents.clear();
    // The ads belong to the facade: they go with it, while the engine still runs.
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
    interstitial.reset();
    rewardedAd.reset();
    instance.Reset();
}

void MobAdsNetwork::ResetForTests() {
    bannerView.reset();
    interstitial.reset();
    rewardedAd.reset();
    instance.Reset();
}

void MobAdsNetwork::InitializeAds() {
    // Asked once: the consent panel and the menu's ad set-up may both call while the service is
    // still starting, and a second start would make every ad object twice.
    if (initialized || initializedCalled) return;
    // Set before the call, since initialized turns true only in the callback, which may come
    // later.
    initializedCalled = true;
    // A consent that was never stored counts as refused.
    bool consent =
        engine::StoredSettings::HasKey("ConsentSet") && engine::StoredSettings::GetInt("ConsentSet") == 1;
    engine::AdClient& client = engine::Ads::Client();
    client.SetConsent(consent);
    // The service may answer after this object is destroyed, so the callback holds a Ref and
    // checks it.
    engine::Ref<MobAdsNetwork> self(this);
    client.Initialize([self] {
        MobAdsNetwork* ads = self.Get();
        if (!ads) return;
        ads->initialized = true;
        // Names unit 0 directly, and the counter is set to 0 below to match, so the next rotation
        // moves on to the second unit.
        if (ads->intersitialUsed) ads->LoadInterstitial(0);
        if (ads->bannerUsed) ads->loadBanner();
        if (ads->rewardedAdUsed) ads->CreateAndLoadRewardedAd();
        ads->interstitialCounter = 0;
        engine::Ads::Client().SetPauseAppWhileInBackground(true);
    });
}

engine::AdRequest MobAdsNetwork::CreateAdRequest() const {
    engine::AdRequest request;
    request.AddKeyword("game");
    // Read anew for each request, so a changed consent takes effect with the next ad loaded. A
    // missing key counts as no consent and adds the extra.
    if (engine::StoredSettings::GetInt("ConsentSet", 0) != 1) request.AddExtra("npa", "1");
    return request;
}

void MobAdsNetwork::loadBanner() {
    if (bannerView) bannerView->Destroy();
    bannerEvents.clear();
    bannerView = engine::Ads::Client().CreateBanner(BannerID, engine::AdPosition::Top);
    if (!bannerView) return;
    // The handlers are connected before Load at the end, so a result that comes at once is not
    // missed.
    bannerEvents.push_back(
        bannerView->onAdLoaded.Connect([] { Log::Message("HandleAdLoaded event received"); }));
    bannerEvents.push_back(bannerView->onAdFailedToLoad.Connect([](const std::string& m) {
        Log::Message("HandleFailedToReceiveAd event received with message: " + m);
    }));
    bannerEvents.push_back(
        bannerView->onAdOpening.Connect([] { Log::Message("HandleAdOpened event received"); }));
    bannerEvents.push_back(
        bannerView->onAdClosed.Connect([] { Log::Message("HandleAdClosed event received"); }));
    bannerEvents.push_back(bannerView->onAdLeavingApplication.Connect(
        [] { Log::Message("HandleAdLeftApplication event received"); }));
    bannerView->Load(CreateAdRequest());
}

void MobAdsNetwork::showBanner() {
    if (bannerView) bannerView->Show();
}

void MobAdsNetwork::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void MobAdsNetwork::RemoveInterstitialEvents() {
    interstitialEvents.clear();
}

void MobAdsNetwork::OnInterstitialDone() {
    // The used ad's handlers go first, then the game is released, and last the next unit is
    // requested, so the new ad starts with an empty event list.
    RemoveInterstitialEvents();
    fullScreen.End(FullScreenAdPause::Ad::Interstitial);
    LoadInterstitial();
}

void MobAdsNetwork::OnInterstitialFailed(const char* what, const std::string& message) {
    Log::Message(std::string(what) + " event received with message: " + message);
    RemoveInterstitialEvents();
    fullScreen.End(FullScreenAdPause::Ad::Interstitial);
    // Records the state at the moment of failure. If the network is down now, the first check that
    // finds it up sees a change and hurries the retry; if it is up, the normal pause stands.
    networkWasReachable = engine::Application::IsNetworkReachable();
    // The retry later calls the LoadInterstitial without an id, so a failure also moves on to the
    // next ad unit.
    Retry(interstitialRetries, "interstitial");
}

void MobAdsNetwork::LoadInterstitial(int id) {
    if (id < 0 || id >= int(InterstitialIds.size())) {
        if (InterstitialIds.empty()) {
            // Nothing to rotate through: stop here instead of asking for the next unit forever.
            Log::Warning("no interstitial ad units are configured; interstitials are off");
            return;
        }
        // The rotating overload picks an index inside the list, so with at least one unit this
        // comes back once with a valid id.
        LoadInterstitial();
        return;
    }
    // This load takes the place of a waiting retry. Left pending, the retry would replace the new
    // ad while it was still loading.
    interstitialRetries.Cancel();
    // A replaced ad that was still up closes without telling: let go of the game here.
    fullScreen.End(FullScreenAdPause::Ad::Interstitial);
    if (interstitial) interstitial->Destroy();
    RemoveInterstitialEvents();
    interstitial = engine::Ads::Client().CreateInterstitial(InterstitialIds[std::size_t(id)]);
    if (!interstitial) return;
    engine::Ref<MobAdsNetwork> self(this);
    interstitialEvents.push_back(interstitial->onAdLoaded.Connect([self] {
        Log::Message("HandleInterstitialLoaded event received");
        if (self) self->interstitialRetries.Filled();
    }));
    interstitialEvents.push_back(interstitial->onAdFailedToLoad.Connect([self](const std::string& m) {
        if (self) self->OnInterstitialFailed("HandleInterstitialFailedToLoad", m);
    }));
    interstitialEvents.push_back(interstitial->onAdOpening.Connect([self] {
        Log::Message("HandleInterstitialOpened event received");
        if (self) self->fullScreen.Begin(FullScreenAdPause::Ad::Interstitial);
    }));
    // A show that fails uses the ad up: a new one is asked for, after a pause as for a failed load.
    interstitialEvents.push_back(interstitial->onAdFailedToShow.Connect([self](const std::string& m) {
        if (self) self->OnInterstitialFailed("HandleInterstitialFailedToShow", m);
    }));
    interstitialEvents.push_back(interstitial->onAdClosed.Connect([self] {
        Log::Message("HandleInterstitialClosed event received");
        if (self) self->OnInterstitialDone();
    }));
    interstitialEvents.push_back(interstitial->onAdLeavingApplication.Connect(
        [] { Log::Message("HandleInterstitialLeftApplication event received"); }));
    interstitial->Load(CreateAdRequest());
}

void MobAdsNetwork::LoadInterstitial() {
    // With three units the loads go 0, 1, 2 and then 0 again; with a single unit each load falls
    // to the else branch and asks for 0.
    ++interstitialCounter;
    if (interstitialCounter < int(InterstitialIds.size())) {
        LoadInterstitial(interstitialCounter);
    } else {
        interstitialCounter = 0;
        LoadInterstitial(0);
    }
}

void MobAdsNetwork::ShowInterstitial() {
    // When no ad is ready nothing appears and the caller is not told, so game flow must not wait
    // for an ad to close.
    if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void MobAdsNetwork::OnRewardedLoadFailed(const std::string& message) {
    RemoveRewardedEvents();
    Log::Message("RewardedAdFailedToLoad event received with message: " + message);
    networkWasReachable = engine::Application::IsNetworkReachable();
    Retry(rewardedRetries, "rewarded video");
}

void MobAdsNetwork::CreateAndLoadRewardedAd() {
    // As for interstitials, a direct load replaces the waiting retry.
    rewardedRetries.Cancel();
    fullScreen.End(FullScreenAdPause::Ad::Rewarded);
    RemoveRewardedEvents();
    rewardedAd = engine::Ads::Client().CreateRewarded(RewardedVideoId);
    if (!rewardedAd) return;
    engine::Ref<MobAdsNetwork> self(this);
    rewardedEvents.push_back(rewardedAd->onAdLoaded.Connect([self] {
        Log::Message("RewardedAdLoaded event received");
        if (self) self->rewardedRetries.Filled();
    }));
    rewardedEvents.push_back(rewardedAd->onAdFailedToLoad.Connect([self](const std::string& m) {
        if (self) self->OnRewardedLoadFailed(m);
    }));
    rewardedEvents.push_back(rewardedAd->onAdOpening.Connect([self] {
        Log::Message("RewardedAdOpening event received");
        if (self) self->fullScreen.Begin(FullScreenAdPause::Ad::Rewarded);
    }));
    rewardedEvents.push_back(rewardedAd->onAdFailedToShow.Connect([self](const std::string& m) {
        if (!self) return;
        self->RemoveRewardedEvents();
        self->fullScreen.End(FullScreenAdPause::Ad::Rewarded);
        // Runs after the hold is released, so the caller's code sees the game's own time scale
        // again.
        if (self->failAction) self->failAction();
        // The caller's callback may have destroyed this object, so the Ref is tested again before
        // more members are used.
        if (!self) return;
        self->CreateAndLoadRewardedAd();
        Log::Message("RewardedAdFailedToShow event received with message: " + m);
    }));
    rewardedEvents.push_back(rewardedAd->onUserEarnedReward.Connect([self] {
        // The reward hangs on this event alone; the closing handler runs neither callback.
        if (self) self->OnSuccess();
    }));
    rewardedEvents.push_back(rewardedAd->onAdClosed.Connect([self] {
        if (!self) return;
        self->RemoveRewardedEvents();
        self->fullScreen.End(FullScreenAdPause::Ad::Rewarded);
        // The next video is requested as soon as this one closes, so that it can be ready for the
        // following show.
        self->CreateAndLoadRewardedAd();
        Log::Message("RewardedAdClosed event received");
    }));
    rewardedAd->Load(CreateAdRequest());
}

void MobAdsNetwork::RemoveRewardedEvents() {
    rewardedEvents.clear();
}

void MobAdsNetwork::OnSuccess() {
    if (successAction) successAction();
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
    if (!rewardedAd) {
        // With no ad object the new Fail is called directly, and the callbacks stored by an
        // earlier call stay as they are.
        if (Fail) Fail();
        return;
    }
    // Kept as members because the ad's handlers were connected when it was loaded, before these
    // callbacks were known. Each call replaces the pair from the one before.
    successAction = std::move(Success);
    failAction = std::move(Fail);
    if (rewardedAd->IsLoaded()) {
        rewardedAd->Show();
    } else {
        // An ad that is still loading or waiting for a retry counts as a failure at once; this
        // starts no new load.
        if (failAction) failAction();
        Log::Message("Rewarded ad is not ready yet");
    }
}

void MobAdsNetwork::RateUs() {
    // Joins the configured prefix with this object's own PackageName, not with the package_name of
    // the configuration.
    const std::string url = GameConfig::Get().Value("store_app_prefix") + PackageName;
    // The link opens only through openGuardedLink. When none is set the call ends here, with no
    // direct way to the store.
    if (!openGuardedLink) {
        Log::Error("rate us: no grown-up check to open " + url + " through; it stays shut");
        return;
    }
    openGuardedLink(url);
}

} // namespace game
