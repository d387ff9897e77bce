#pragma once
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

// The main menu: installs the music, reports the first start on this device, plays the
// entrance (title, two girls gliding in, buttons fading in) and leads on with Play.
class MainMenuScript : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::GameObject> playButton;
    static inline engine::Ref<engine::GameObject> bgMusic; // the app's one music object
    engine::Ref<engine::GameObject> bgMusicInstance;
    engine::Ref<engine::GameObject> exit;
    engine::Ref<engine::GameObject> ppButton;
    engine::Ref<engine::GameObject> rateUsButton;
    engine::Ref<engine::GameObject> settingButton;
    engine::Ref<engine::GameObject> exitButton;
    // The photo album; it comes in and goes with the small buttons.
    engine::Ref<engine::GameObject> albumButton;
    engine::Ref<engine::GameObject> girl;
    engine::Ref<engine::GameObject> girl2;

    static constexpr const char* kFirstStartKey = "Analytics";
    static constexpr engine::Vector3 kGirlPlace{2.15f, -1.26f, 0};
    static constexpr engine::Vector3 kGirl2Place{-0.31f, -1.76f, 0};
    static constexpr float kGirlGlide = 1.5f;
    static constexpr float kButtonsDelay = 3.f;

    void Start() override;

    void ActivateButton();
    void OnClickPlayButton();
    void OnClickRateUs();
    void MoreGamesButtonPressed();

    bool CallMethod(std::string_view name, const int* arg) override;

    float sceneMusicVolume() const { return bgMusicVolume; }

  private:
    void InstallMusic();
    void ReportFirstStart();
    // Play's animation off, Play unusable with no rotation; the four small buttons unusable.
    void FreezeButtons();
    void SetAllInteractable(bool value);
    engine::Routine GoToScene(int sceneNumber);

    float bgMusicVolume = 1;
};

} // namespace game
