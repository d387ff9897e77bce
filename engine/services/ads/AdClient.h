#pragma once
#include <cstddef>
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

// The running engine's ad client. The engine owns an installed client; null goes back to a
// client whose ads never load. The typed form gives the client back to the caller.
class Ads {
  public:
    static void SetClient(std::unique_ptr<AdClient> client);
    static void SetClient(std::nullptr_t) { SetClient(std::unique_ptr<AdClient>()); }
    template <class T> static T& SetClient(std::unique_ptr<T> client) {
        T& installed = *client;
        SetClient(std::unique_ptr<AdClient>(std::move(client)));
        return installed;
    }
    static AdClient& Client();
};

} // namespace engine
