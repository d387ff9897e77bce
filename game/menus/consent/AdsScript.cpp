/*
 * Settles a scene's ad state once, in Start, from the two flags that BuildAdsScript sets. In the
 * main menu it first starts the ad service, provided there is a network and a stored consent
 * answer, and hides the listed buttons. After that, in whichever scene it runs, it passes the
 * flags on to GameManager's shared state, but only once ads count as initialized. The button
 * handlers all lead to the policy link, which opens through the parental gate.
 */
#include "game/menus/consent/AdsScript.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/settings/StoredSettings.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/SceneTable.h"
#include "game/gate/ParentalGate.h"
#include "game/menus/consent/ConcentAndPolicy.h"
#include "game/services/GameConfig.h"
#include "game/services/MobAdsNetwork.h"

namespace game {

using namespace engine;

void AdsScript::Start() {
    if (SceneManager::GetActiveSceneName() == LoadingScene::SceneName(kMainMenuScene)) {
        // Only a player who has answered gets the ad service from here; on a first run the
        // consent panel starts it with the answer. The answer itself is never written here.
        if (Application::IsNetworkReachable() && StoredSettings::HasKey(ConcentAndPolicy::kConsentKey)) {
            if (MobAdsNetwork::instance) MobAdsNetwork::instance->InitializeAds();
            GameManager::mobAdsInitialized = true;
        }
        for (int i = 0; i < int(UIButtons.size()); ++i) {
            GameObject* b = UIButtons[std::size_t(i)].Get();
            if (!b) continue;
            // The state has to be read before the next line overwrites it. With button 0 active
            // and button 1 inactive, the list ends up as {1}.
            if (!b->activeSelf()) buttonsWhichAreFalse.push_back(i);
            b->SetActive(false);
        }
    }
    if (!GameManager::mobAdsInitialized) return;
    // The banner is requested only on the change from hidden to wanted; if it is already up, a
    // scene that wants it makes no second call.
    if (!showBannerAd) {
        GameManager::isBannerHide = true;
    } else if (GameManager::isBannerHide) {
        if (MobAdsNetwork::instance) MobAdsNetwork::instance->showBanner();
        GameManager::isBannerHide = false;
    }
    // Being offline overrides the scene's wish, so showMobAds = true still gives false.
    GameManager::showAds = Application::IsNetworkReachable() ? showMobAds : false;
}

void AdsScript::OpenPrivacyPolicy() {
    const std::string url = GameConfig::Get().PrivacyUrl();
    if (url.empty()) {
        Log::Warning("no privacy_url in the game configuration; the privacy policy cannot be opened");
        return;
    }
    ParentalGate::OpenLink(url); // the policy opens in the browser, outside the game
}

void AdsScript::PrivacyPolicyButtonPressed() {
    OpenPrivacyPolicy();
}
void AdsScript::PrivacyPolicyPopUpButtonPressed() {
    OpenPrivacyPolicy();
}

bool AdsScript::CallMethod(std::string_view name, const int* arg) {
    static const MethodTable<AdsScript> table{
        {"PrivacyPolicyButtonPressed", &AdsScript::PrivacyPolicyButtonPressed},
        {"PrivacyPolicyPopUpButtonPressed", &AdsScript::PrivacyPolicyPopUpButtonPressed},
    };
    return table.Call(*this, name, arg);
}

AdsScript* BuildAdsScript(Scene& scene, bool showBannerAd, bool showMobAds) {
    AdsScript* ads = scene.CreateGameObject("AdsScript")->AddComponent<AdsScript>();
    // Start reads both flags, so they must be set before it runs.
    ads->showBannerAd = showBannerAd;
    ads->showMobAds = showMobAds;
    return ads;
}

} // namespace game
