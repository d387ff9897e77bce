#pragma once
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// A test panel that drives the ad facade from buttons and counts rewarded outcomes.
class AdsCallingScript : public engine::Behaviour {
  public:
    int success = 0;
    int fails = 0;
    engine::Ref<engine::Text> successCount;
    engine::Ref<engine::Text> failCOunt;

    void InitializeAds();
    void ShowIntersitial();
    void ShowBanner();
    // Hides the banner through the facade (a panel button that did nothing was no use).
    void HideBanner();
    void ShowRewardedAd();
    void RewardSuccessfull();
    void RewardFailed();

    bool CallMethod(std::string_view name, const int* arg) override;
};

} // namespace game
