/*
 * Routes the game's ad calls to the client installed in the current ServiceState, or to a fallback
 * whose ads never load. The fallback lives in nullAds, apart from the ads slot, so installing or
 * removing a client does not destroy it.
 */
#include "engine/services/ads/AdClient.h"

#include "engine/services/ServiceState.h"

namespace engine {
namespace {

// Ads that never load: every load fails with a message, so the game's retry paths run.
template <class Base> class NullAd : public Base {
  public:
    explicit NullAd(std::string id) : unit(std::move(id)) {}
    // The this-> is required: onAdFailedToLoad belongs to a base that depends on the template
    // parameter, where plain name lookup does not search.
    void Load(const AdRequest&) override { this->onAdFailedToLoad.Emit("no ad network installed"); }
    const std::string& UnitId() const override { return unit; }

  private:
    std::string unit;
};

class NullBanner : public NullAd<BannerAd> {
  public:
    using NullAd::NullAd;
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
};
class NullInterstitial : public NullAd<InterstitialAd> {
  public:
    using NullAd::NullAd;
    bool IsLoaded() const override { return false; }
    void Show() override {}
    void Destroy() override {}
};
class NullRewarded : public NullAd<RewardedAd> {
  public:
    using NullAd::NullAd;
    bool IsLoaded() const override { return false; }
    // Only the failure event is emitted, so no reward is earned through this ad.
    void Show() override { onAdFailedToShow.Emit("no ad network installed"); }
};

class NullAdClient : public AdClient {
  public:
    void SetConsent(bool) override {}
    // The callback is dropped uncalled, so nothing that waits for onComplete runs.
    void Initialize(std::function<void()>) override {}
    std::unique_ptr<BannerAd> CreateBanner(const std::string& id, AdPosition) override {
        return std::make_unique<NullBanner>(id);
    }
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& id) override {
        return std::make_unique<NullInterstitial>(id);
    }
    std::unique_ptr<RewardedAd> CreateRewarded(const std::string& id) override {
        return std::make_unique<NullRewarded>(id);
    }
    void SetPauseAppWhileInBackground(bool) override {}
};

} // namespace

// Replacing a client destroys the previous one, so references obtained from Client() must not be
// kept across this call.
void Ads::SetClient(std::unique_ptr<AdClient> client) {
    ServiceState::Current().ads = std::move(client);
}

AdClient& Ads::Client() {
    ServiceState& s = ServiceState::Current();
    if (s.ads) return *s.ads;
    // Built on first need, then reused, so repeated calls return the same object.
    if (!s.nullAds) s.nullAds = std::make_unique<NullAdClient>();
    return *s.nullAds;
}

} // namespace engine
