#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/Scene.h"

namespace game {

// A scene's ad set-up: whether it wants the banner and whether leaving it is worth an
// interstitial. In the main menu it also starts the ad service for a player who has answered
// the consent question; it never answers that question itself.
class AdsScript : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> personalizeObjectPopUp;
    std::vector<engine::Ref<engine::GameObject>> UIButtons; // hidden for the whole main menu visit
    std::vector<engine::Ref<engine::GameObject>> UIImage;
    bool showBannerAd = false;
    bool showMobAds = false;
    engine::Ref<engine::GameObject> exitPopUp;

    void Start() override;

    void PrivacyPolicyButtonPressed();
    void PrivacyPolicyPopUpButtonPressed();

    bool CallMethod(std::string_view name, const int* arg) override;

    const std::vector<int>& HiddenAtStart() const { return buttonsWhichAreFalse; }

  private:
    static void OpenPrivacyPolicy();

    std::vector<engine::Ref<engine::AudioSource>> audios;
    std::vector<int> buttonsWhichAreFalse;
};

// The "AdsScript" object of a scene, with its two wishes.
AdsScript* BuildAdsScript(engine::Scene& scene, bool showBannerAd, bool showMobAds);

} // namespace game
