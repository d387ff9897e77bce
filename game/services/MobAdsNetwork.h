#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/services/ads/AdClient.h"
#include "game/services/AdRetry.h"
#include "game/services/FullScreenAdPause.h"

namespace game {

// The game's one facade over the advertising service. It survives scene loads; a second
// facade destroys itself so the first stays in charge. Failed interstitial and rewarded loads
// are asked again after a growing pause (AdRetry), and while a full-screen ad is up the game
// is held (FullScreenAdPause).
class MobAdsNetwork : public engine::Behaviour {
  public:
    std::string BannerID;
    std::string RewardedVideoId;
    std::string PackageName;
    std::vector<std::string> InterstitialIds;
    int interstitialCounter = -1;
    static inline std::unique_ptr<engine::BannerAd> bannerView;
    static inline std::unique_ptr<engine::InterstitialAd> interstitial;
    static inline std::unique_ptr<engine::RewardedAd> rewardedAd;
    bool initialized = false;
    bool consentSet = false;
    bool initializedCalled = false; // the start has been asked for; it is asked only once
    bool bannerUsed = true;
    bool intersitialUsed = true;
    bool rewardedAdUsed = true;
    static inline engine::Ref<MobAdsNetwork> instance;
    std::function<void()> successAction;
    std::function<void()> failAction;

    MobAdsNetwork() = default;
    MobAdsNetwork(const MobAdsNetwork&) = delete; // one facade; never cloned

    static void OutputMessage(const std::string& message) { outputMessage = message; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void InitializeAds();
    void showBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
    // Opens the app's page in the store app, through `openGuardedLink`.
    void RateUs();
    // Opens a link that leaves the game once a grown-up has said yes. The grown-up check is built
    // on the game's shared behaviours, which use these services, so the game puts it here as it
    // starts (RegisterScenes); with none, a link is refused with an error line.
    static inline void (*openGuardedLink)(const std::string& url) = nullptr;

    engine::AdRequest CreateAdRequest() const;
    void loadBanner();
    void LoadInterstitial(int id);
    void LoadInterstitial();
    void CreateAndLoadRewardedAd();
    void RemoveRewardedEvents();
    void OnSuccess();

    // Drops the ad objects and the facade pointer (tests and app shutdown).
    static void ResetForTests();

    const AdRetry& interstitialRetry() const { return interstitialRetries; }
    const AdRetry& rewardedRetry() const { return rewardedRetries; }
    bool HoldingTheGame() const { return fullScreen.Holding(); }

    // How often the network is looked at while a retry waits (looking can cost a system call).
    static constexpr float kNetworkCheckSeconds = 1;

  private:
    void RemoveInterstitialEvents();
    void OnInterstitialDone();
    void OnInterstitialFailed(const char* what, const std::string& message);
    void OnRewardedLoadFailed(const std::string& message);
    // Counts a failure and tells the log when the pause before the next request grows.
    static void Retry(AdRetry& retry, const char* kind);
    void WatchNetwork(float now);

    static inline std::string outputMessage;
    std::vector<engine::Connection> bannerEvents;
    std::vector<engine::Connection> interstitialEvents;
    std::vector<engine::Connection> rewardedEvents;
    AdRetry interstitialRetries;
    AdRetry rewardedRetries;
    FullScreenAdPause fullScreen;
    float nextNetworkCheck = 0;
    bool networkWasReachable = true;
};

} // namespace game
