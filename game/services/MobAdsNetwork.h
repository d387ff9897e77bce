#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/services/ads/AdClient.h"

namespace game {

// The game's one facade over the advertising service. It survives scene loads; a second
// facade destroys itself so the first stays in charge.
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
    bool initializedCalled = false;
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
    void OnDestroy() override;

    void InitializeAds();
    void showBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
    void RateUs();

    engine::AdRequest CreateAdRequest() const;
    void loadBanner();
    void LoadInterstitial(int id);
    void LoadInterstitial();
    void CreateAndLoadRewardedAd();
    void RemoveRewardedEvents();
    void OnSuccess();

    // Drops the ad objects and the facade pointer (tests and app shutdown).
    static void ResetForTests();

private:
    void RemoveInterstitialEvents();
    void OnInterstitialDone();

    static inline std::string outputMessage;
    std::vector<engine::Connection> bannerEvents;
    std::vector<engine::Connection> interstitialEvents;
    std::vector<engine::Connection> rewardedEvents;
};

} // namespace game
