#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// Locked choices that a watched rewarded video unlocks for good. Each video button's object
// name is the stored-settings key of its unlock (1 = unlocked), so buttons that share a name
// share it. On the activity selection, video button i locks `itemsToUnlock` entry i; in any
// other scene a video button locks its parent item (in item lists it is the item's first
// child).
class RewardedVideoScript : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> videoAdButton;
    engine::Ref<engine::GameObject> NoInternetPopUp;
    engine::Ref<engine::GameObject> RewardedVideoNotAvailablePopUp;
    engine::Ref<engine::GameObject> videoAdPopUp;
    std::vector<engine::Ref<engine::GameObject>> itemsToUnlock;
    std::vector<engine::Ref<engine::GameObject>> itemsToDisable;
    engine::AudioClipPtr taskCompleteSound;
    engine::Ref<engine::ParticleSystem> taskCompletePS;

    void Start() override;

    void VideoAdButtonPressed(int index);
    void YesPressed();
    void NoPressed();
    void OkButtonPressedForRewardedVideoNotAvailable();
    void OKButtonPressedForNoInternet();
    void RewardSuccessfull();
    void RewardFailed();
    void ShowRewardedAd();
    void UnlockItems();

    // Whether the unlock stored under a video button's name is in force.
    static bool IsUnlocked(const std::string& videoButtonName);

    int pressedIndex() const { return buttonIndex; }

    bool CallMethod(std::string_view name, const int* arg) override;

  private:
    static bool OnActivitySelection();
    // The look of an unlocked choice; `byPlayer` also makes an item of a list usable.
    void ShowUnlocked(int index, bool byPlayer);
    void ShowItemUnlocked(engine::GameObject* videoButton, bool byPlayer);
    // Back from a pop-up to the scene as it was before the question.
    void Resume(const engine::Ref<engine::GameObject>& popUp);

    [[maybe_unused]] engine::Vector3 newPosition;
    [[maybe_unused]] engine::Vector3 currentPosition;
    [[maybe_unused]] bool stop = false;
    int buttonIndex = 0;
    // From a press of a video button until the scene is back to its choices: the only time a
    // reward or a failure may arrive.
    bool offerOpen = false;
};

} // namespace game
