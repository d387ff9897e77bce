#include "game/menus/consent/ConcentAndPolicy.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/settings/StoredSettings.h"
#include "game/core/GameManager.h"
#include "game/services/MobAdsNetwork.h"

namespace game {

using engine::StoredSettings;

namespace {
// True when the ad service has been asked to start.
bool StartAds() {
    if (!MobAdsNetwork::instance) {
        engine::Log::Warning("consent: no ad facade in this scene; the ad service starts later");
        return false;
    }
    MobAdsNetwork::instance->InitializeAds();
    return true;
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
} // namespace

void ConcentAndPolicy::Start() {
    if (StoredSettings::HasKey(kConsentKey)) {
        const int answer = StoredSettings::GetInt(kConsentKey);
        // Any stored value means the player was asked; only 1 allows personalised ads.
        if (answer != 0 && answer != 1)
            engine::Log::Warning(
                "stored \"ConsentSet\" = " + std::to_string(answer) +
                " is neither 0 nor 1; ads stay non-personalised and the player is not asked again");
        StartAds();
        SetShown(consentPanel, false);
    } else {
        SetShown(consentPanel, true);
    }
}

void ConcentAndPolicy::Answer(int value) {
    StoredSettings::SetInt(kConsentKey, value);
    SetShown(consentPanel, false);
    // On a first run the menu's ad set-up has already passed without starting anything: the
    // answer starts the service, so from here on every scene's banner and interstitial wishes count.
    if (StartAds()) GameManager::mobAdsInitialized = true;
}

void ConcentAndPolicy::Accept() {
    Answer(1);
}
void ConcentAndPolicy::Decline() {
    Answer(0);
}
void ConcentAndPolicy::ShowPrivacy() {
    SetShown(privacyPanel, true);
}
void ConcentAndPolicy::PrivacyOkay() {
    SetShown(privacyPanel, false);
}

bool ConcentAndPolicy::CallMethod(std::string_view name, const int* arg) {
    static const engine::MethodTable<ConcentAndPolicy> table{
        {"Accept", &ConcentAndPolicy::Accept},
        {"Decline", &ConcentAndPolicy::Decline},
        {"ShowPrivacy", &ConcentAndPolicy::ShowPrivacy},
        {"PrivacyOkay", &ConcentAndPolicy::PrivacyOkay},
    };
    return table.Call(*this, name, arg);
}

} // namespace game
