#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/services/ads/AdObjects.h"

namespace engine {

// The advertising service as the game sees it. The app installs one client; without one,
// NullAdClient answers (never starts, never fills).
class AdClient {
public:
    virtual ~AdClient() = default;
    // Personalised ads allowed (passed on to the mediation partner).
    virtual void SetConsent(bool personalisedAllowed) = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewarded(const std::string& unitId) = 0;
    // Pause the game while an ad holds the screen in the background (a mobile OS setting).
    virtual void SetPauseAppWhileInBackground(bool pause) = 0;
};

class Ads {
public:
    static void SetClient(AdClient* client); // not owned; nullptr restores the null client
    static AdClient& Client();
};

} // namespace engine
