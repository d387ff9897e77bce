/*
 * Runs the offer to unlock a choice by watching a video, from the press to the stored result. A
 * press notes the button, pauses the game and opens the question; Yes then asks the ad service,
 * which answers through a success or a failure callback. Success stores the unlock under the
 * button's name and shows it on every button of that name, while No and the OK buttons return
 * through Resume. The pressed index and the open-offer flag carry the offer between these calls,
 * and answers outside an offer are dropped. On start, stored unlocks are applied again.
 */
#include "game/menus/rewarded/RewardedVideoScript.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/SceneTable.h"
#include "game/services/AnalyticsReport.h"
#include "game/services/MobAdsNetwork.h"

namespace game {

using namespace engine;

namespace {
void SetShown(const Ref<GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void ReleaseLock() {
    if (EnableDisableItems::instance) EnableDisableItems::instance->EnableInteractiveItems();
}

void EnableAnimation(GameObject* item) {
    if (auto* animator = item->GetComponent<Animator>()) animator->SetEnabled(true);
}

// Takes off the dimming tint: white as the image colour leaves the drawing in its own colours.
void Whiten(GameObject* go) {
    if (!go) return;
    if (auto* img = go->GetComponent<Image>()) img->color = Color::white();
}

void ReportAd(analyticsAdsEvents event, const char* text) {
    AnalyticsReport::EventReportAds(analyticsScenes::GamePlay, event, text);
}
} // namespace

// A name never stored reads as 0 and so counts as locked; 1 is the value UnlockItems writes.
bool RewardedVideoScript::IsUnlocked(const std::string& videoButtonName) {
    return StoredSettings::GetInt(videoButtonName, 0) == 1;
}

bool RewardedVideoScript::OnActivitySelection() {
    return SceneManager::GetActiveSceneName() == LoadingScene::SceneName(kActivitySelectionScene);
}

// Applies unlocks from earlier sessions. A missing button is skipped but keeps its slot, because
// on the activity selection the index also picks the item to unlock.
void RewardedVideoScript::Start() {
    stop = true;
    for (int i = 0; i < int(videoAdButton.size()); ++i) {
        GameObject* video = videoAdButton[std::size_t(i)].Get();
        if (!video) {
            Log::Warning("RewardedVideoScript: video button " + std::to_string(i) + " is missing");
            continue;
        }
        if (!IsUnlocked(video->name)) continue;
        video->SetActive(false);
        ShowUnlocked(i, false);
    }
}

// The index must be in range and its button alive, since the item path uses the button unchecked.
// Start and UnlockItems both make sure of that before calling.
void RewardedVideoScript::ShowUnlocked(int index, bool byPlayer) {
    GameObject* video = videoAdButton[std::size_t(index)].Get();
    if (!OnActivitySelection()) {
        ShowItemUnlocked(video, byPlayer);
        return;
    }
    GameObject* item = index < int(itemsToUnlock.size()) ? itemsToUnlock[std::size_t(index)].Get() : nullptr;
    if (!item) {
        Log::Warning("RewardedVideoScript: no item to unlock for video button " + std::to_string(index));
        return;
    }
    // Enables the component itself, the counterpart of the SetEnabled(false) with which the scene
    // builder locks the card; list items go by `interactable` instead.
    if (auto* button = item->GetComponent<Button>()) button->SetEnabled(true);
    EnableAnimation(item);
}

void RewardedVideoScript::ShowItemUnlocked(GameObject* video, bool byPlayer) {
    Transform* parent = video->transform()->parent();
    if (!parent) {
        Log::Warning("RewardedVideoScript: video button \"" + video->name + "\" has no item above it");
        return;
    }
    GameObject* item = parent->gameObject();
    Whiten(item);
    if (parent->childCount() > 0) Whiten(parent->GetChild(0)->gameObject());
    if (!byPlayer) return; // a stored unlock leaves the item's button as the scene set it up
    if (auto* button = item->GetComponent<Button>()) button->interactable = true;
    EnableAnimation(item);
}

// Both checks come before any change of state, so a press that cannot lead to a question leaves
// the game running and nothing locked.
void RewardedVideoScript::VideoAdButtonPressed(int index) {
    if (index < 0 || index >= int(videoAdButton.size()) || !videoAdButton[std::size_t(index)]) {
        Log::Warning("RewardedVideoScript: no video button " + std::to_string(index));
        return;
    }
    if (!videoAdPopUp) {
        Log::Error("RewardedVideoScript: the question pop-up is missing; the video button does nothing");
        return;
    }
    GameManager::gamePaused = true;
    Time::SetTimeScale(0);
    // Remembered for the whole offer: Resume shows this button again, and UnlockItems reads its
    // name as the key to store.
    buttonIndex = index;
    offerOpen = true;
    videoAdButton[std::size_t(index)]->SetActive(false);
    if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
    videoAdPopUp->SetActive(true);
}

// Time runs again before the ad is asked for, but gamePaused stays set and the question stays up
// until an answer or the offline branch closes it.
void RewardedVideoScript::YesPressed() {
    Time::SetTimeScale(1);
    ShowRewardedAd();
}

void RewardedVideoScript::ShowRewardedAd() {
    if (!Application::IsNetworkReachable()) {
        SetShown(videoAdPopUp, false);
        // With no such pop-up there is no OK to press, so the offer ends here; otherwise the game
        // would stay paused with its controls locked.
        if (NoInternetPopUp)
            NoInternetPopUp->SetActive(true);
        else
            Resume(videoAdPopUp);
        return;
    }
    Log::Message("Rewarded Video Shown");
    ReportAd(analyticsAdsEvents::RewardedAdShown, " Rewarded Ad Shown");
    MobAdsNetwork* ads = MobAdsNetwork::instance.Get();
    if (!ads) {
        Log::Warning("RewardedVideoScript: no ad service in this run; no video can be shown");
        // Handled like a failed video, so the player gets the same message and the same way back.
        RewardFailed();
        return;
    }
    // The ad service may answer after this scene is gone; then nobody is left to unlock.
    Ref<RewardedVideoScript> self(this);
    ads->ShowRewardedAd(
        [self] {
            if (self) self->RewardSuccessfull();
        },
        [self] {
            if (self) self->RewardFailed();
        });
}

void RewardedVideoScript::NoPressed() {
    Resume(videoAdPopUp);
}

void RewardedVideoScript::OkButtonPressedForRewardedVideoNotAvailable() {
    Resume(RewardedVideoNotAvailablePopUp);
}

void RewardedVideoScript::OKButtonPressedForNoInternet() {
    Resume(NoInternetPopUp);
}

// Undoes what VideoAdButtonPressed did and shows the pressed button again. Nothing is stored, so
// the choice stays locked and can be asked for again.
void RewardedVideoScript::Resume(const Ref<GameObject>& popUp) {
    Time::SetTimeScale(1);
    SetShown(popUp, false);
    ReleaseLock();
    // The index was checked at the press; the size test covers a list that has shrunk since, or is
    // empty.
    if (buttonIndex < int(videoAdButton.size())) SetShown(videoAdButton[std::size_t(buttonIndex)], true);
    offerOpen = false;
    GameManager::gamePaused = false;
}

// UnlockItems clears the flag, so a second success for the same video stops at this check and is
// not reported twice.
void RewardedVideoScript::RewardSuccessfull() {
    if (!offerOpen) {
        Log::Warning("RewardedVideoScript: a reward arrived with no video asked for; ignored");
        return;
    }
    Log::Message("Rewarded Video Successfull");
    SetShown(videoAdPopUp, false);
    ReportAd(analyticsAdsEvents::RewardGiven, " Rewarded Given");
    UnlockItems();
}

void RewardedVideoScript::UnlockItems() {
    // The button may have gone while the video played. Then nothing is stored, but the lock, the
    // offer and the pause are still cleared below.
    GameObject* pressed =
        buttonIndex < int(videoAdButton.size()) ? videoAdButton[std::size_t(buttonIndex)].Get() : nullptr;
    // Collects the indices that share the pressed name: if buttons 2 and 5 are both called X,
    // pressing either gives {2, 5} and unlocks both.
    std::vector<int> sameName;
    if (pressed) {
        StoredSettings::SetInt(pressed->name, 1);
        for (int i = 0; i < int(videoAdButton.size()); ++i)
            if (videoAdButton[std::size_t(i)] && videoAdButton[std::size_t(i)]->name == pressed->name)
                sameName.push_back(i);
        for (int i : sameName)
            ShowUnlocked(i, true);
    } else {
        Log::Warning("RewardedVideoScript: the pressed video button is gone; nothing to unlock");
    }
    ReleaseLock();
    // After the release: the lock would show again the buttons it hid, and every button of
    // this unlock must stay hidden, not only the pressed one.
    for (int i : sameName)
        videoAdButton[std::size_t(i)]->SetActive(false);
    offerOpen = false;
    GameManager::gamePaused = false;
}

// With the pop-up up, the offer stays open and the game paused until its OK goes through Resume.
void RewardedVideoScript::RewardFailed() {
    if (!offerOpen) {
        Log::Warning("RewardedVideoScript: a video failure arrived with no video asked for; ignored");
        return;
    }
    Log::Message("Rewarded Video Failed");
    ReportAd(analyticsAdsEvents::RewardedAdFailed, " Rewarded Ad Failed");
    SetShown(videoAdPopUp, false);
    if (RewardedVideoNotAvailablePopUp)
        RewardedVideoNotAvailablePopUp->SetActive(true);
    else
        Resume(videoAdPopUp);
}

bool RewardedVideoScript::CallMethod(std::string_view name, const int* arg) {
    using S = RewardedVideoScript;
    // Built once, on the first call, and shared by all instances. Callers use the text keys, so
    // renaming a method must not change its key.
    static const MethodTable<S> table{
        {"VideoAdButtonPressed", &S::VideoAdButtonPressed},
        {"YesPressed", &S::YesPressed},
        {"NoPressed", &S::NoPressed},
        {"OkButtonPressedForRewardedVideoNotAvailable", &S::OkButtonPressedForRewardedVideoNotAvailable},
        {"OKButtonPressedForNoInternet", &S::OKButtonPressedForNoInternet},
        {"RewardSuccessfull", &S::RewardSuccessfull},
        {"RewardFailed", &S::RewardFailed},
        {"ShowRewardedAd", &S::ShowRewardedAd},
        {"UnlockItems", &S::UnlockItems},
    };
    return table.Call(*this, name, arg);
}

} // namespace game
