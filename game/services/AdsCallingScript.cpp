/*
 * Passes panel button calls on to the MobAdsNetwork instance and skips the ad call when there is
 * none. Buttons arrive by name through CallMethod. A rewarded show hands over two callbacks, which
 * later raise a counter and rewrite its label.
 */
#include "game/services/AdsCallingScript.h"

#include <string>

#include "game/services/MobAdsNetwork.h"

namespace game {

void AdsCallingScript::InitializeAds() {
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->InitializeAds();
    if (successCount) successCount->text = "0";
    if (failCOunt) failCOunt->text = "0";
}

void AdsCallingScript::ShowIntersitial() {
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->ShowInterstitial();
}

void AdsCallingScript::ShowBanner() {
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->showBanner();
}

void AdsCallingScript::HideBanner() {
    if (MobAdsNetwork::instance) MobAdsNetwork::instance->HideBanner();
}

void AdsCallingScript::ShowRewardedAd() {
    if (!MobAdsNetwork::instance) return;
    // The network object stores both callbacks past this call, so they hold a Ref and test it
    // instead of using a bare this that may be gone by then.
    engine::Ref<AdsCallingScript> self(this);
    MobAdsNetwork::instance->ShowRewardedAd(
        [self] {
            if (self) self->RewardSuccessfull();
        },
        [self] {
            if (self) self->RewardFailed();
        });
}

void AdsCallingScript::RewardSuccessfull() {
    ++success;
    if (successCount) successCount->text = std::to_string(success);
}

void AdsCallingScript::RewardFailed() {
    ++fails;
    if (failCOunt) failCOunt->text = std::to_string(fails);
}

bool AdsCallingScript::CallMethod(std::string_view name, const int* arg) {
    // Built once, on the first call. A button can reach just the names listed here; the two reward
    // handlers are left out because the ad callbacks call them directly.
    static const engine::MethodTable<AdsCallingScript> table{
        {"InitializeAds", &AdsCallingScript::InitializeAds},
        {"ShowIntersitial", &AdsCallingScript::ShowIntersitial},
        {"ShowBanner", &AdsCallingScript::ShowBanner},
        {"HideBanner", &AdsCallingScript::HideBanner},
        {"ShowRewardedAd", &AdsCallingScript::ShowRewardedAd},
    };
    return table.Call(*this, name, arg);
}

} // namespace game
