#pragma once
#include <string>

#include "engine/core/Signal.h"
#include "engine/services/ads/AdRequest.h"

namespace engine {

enum class AdPosition { Top, Bottom };

// The three kinds of ad an ad network client hands out. Events arrive on the main loop.
class BannerAd {
  public:
    virtual ~BannerAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual const std::string& UnitId() const = 0;

    Signal<> onAdLoaded;
    Signal<const std::string&> onAdFailedToLoad;
    Signal<> onAdOpening;
    Signal<> onAdClosed;
    Signal<> onAdLeavingApplication;
};

class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Uses the loaded ad up: it either opens (then closes) or fails to show.
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    virtual const std::string& UnitId() const = 0;

    Signal<> onAdLoaded;
    Signal<const std::string&> onAdFailedToLoad;
    Signal<> onAdOpening;
    Signal<const std::string&> onAdFailedToShow;
    Signal<> onAdClosed;
    Signal<> onAdLeavingApplication;
};

class RewardedAd {
  public:
    virtual ~RewardedAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual const std::string& UnitId() const = 0;

    Signal<> onAdLoaded;
    Signal<const std::string&> onAdFailedToLoad;
    Signal<> onAdOpening;
    Signal<const std::string&> onAdFailedToShow;
    Signal<> onUserEarnedReward;
    Signal<> onAdClosed;
};

} // namespace engine
