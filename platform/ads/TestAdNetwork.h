#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/services/ads/AdClient.h"

namespace platform {

enum class TestAdMode { Normal, NoFill, FailShow, Slow };

struct TestAdSettings {
    TestAdMode mode = TestAdMode::Normal;
    // Seconds after which an open full-screen ad closes itself (headless runs); 0: never.
    float autoCloseSeconds = 0;
    float startDelay = 0.5f;
    float loadDelay = 0.4f;    // 3 s in slow mode
    float rewardSeconds = 3.f; // the rewarded video's countdown
};

// Parses "normal", "nofill", "fail-show" or "slow"; false for anything else.
bool ParseTestAdMode(const std::string& text, TestAdMode& mode);

// The ad network we ship: it behaves like a real SDK in test mode. It starts and loads after
// short delays and answers on the main loop; the banner is a strip at the top marked as a
// test ad, an interstitial covers the screen with a close control, and a rewarded video
// counts down and earns its reward only when the countdown ends. Full-screen ads draw above
// everything and swallow input while up. Offline, every load fails.
class TestAdNetwork : public engine::AdClient {
  public:
    TestAdNetwork(engine::Engine& engine, TestAdSettings settings);
    ~TestAdNetwork() override;

    void SetConsent(bool personalisedAllowed) override;
    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<engine::BannerAd> CreateBanner(const std::string& unitId,
                                                   engine::AdPosition position) override;
    std::unique_ptr<engine::InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<engine::RewardedAd> CreateRewarded(const std::string& unitId) override;
    void SetPauseAppWhileInBackground(bool) override {}

    bool consent() const;
    // True while a full-screen ad is up.
    bool OverlayOpen() const;

    struct State; // shared with the ads it hands out and the scheduled callbacks

  private:
    std::shared_ptr<State> state;
};

} // namespace platform
