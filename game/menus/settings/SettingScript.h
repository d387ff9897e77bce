#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"

namespace game {

// The pause and settings panel. It sits on the panel object: when the scene starts it
// applies the current sound and music switches to the scene's audio and hides itself; the
// scene's settings button and the panel's close button toggle it.
class SettingScript : public engine::Behaviour {
  public:
    static inline engine::Ref<SettingScript> instance; // kept for the scenes' wiring; unused
    bool showAds = false;
    bool isSpriteBased = false;
    bool isBarBased = false;
    bool isSliderBased = false;
    engine::Ref<engine::GameObject> soundButton;
    engine::Ref<engine::GameObject> musicButton;
    engine::Ref<engine::GameObject> crossButton;
    engine::Ref<engine::GameObject> vibrateButton;
    engine::Ref<engine::GameObject> homeButton;
    engine::Ref<engine::GameObject> playButton;
    engine::AudioClipPtr soundOnPlay;
    engine::Ref<engine::GameObject> exitPopUp;
    std::vector<engine::SpritePtr> soundSprite;   // 0 on, 1 off
    std::vector<engine::SpritePtr> musicSprite;   // 0 on, 1 off
    std::vector<engine::SpritePtr> vibrateSprite; // 0 off, 1 on: the other way round

    // Where a switch knob stands.
    static constexpr engine::Vector3 kOnPosition{44, -4, 0};
    static constexpr engine::Vector3 kOffPosition{160, -4, 0};

    void Start() override;

    void SettingButtonPressed();
    void SoundButtonPressed();
    void MusicButtonPressed();
    void VibrationButtonPressed();
    void HomeButtonPressed();
    void OnChangingSoundValue();
    void OnChangingMusicValue();

    bool CallMethod(std::string_view name, const int* arg) override;

    bool IsOpen() const { return settingPopUpEnabled; }
    // The channels the last sweep changed.
    std::vector<engine::AudioSource*> SweptChannels() const;

  private:
    enum class Sweep { AllButMusicAndService, AllButMusic, MusicOnly };
    void SetSweep(Sweep which, float volume);
    static void SetMusicVolume(float volume);
    // Shows a sound or music control's state: by sprite, by knob position, or both.
    void ShowSwitch(engine::GameObject* control, const std::vector<engine::SpritePtr>& sprites, bool on,
                    bool resize);
    void ShowVibration();
    float SliderValue(const engine::Ref<engine::GameObject>& slider) const;
    void SetSlider(const engine::Ref<engine::GameObject>& slider, float value);
    engine::Routine GoToScene(int sceneNumber);

    std::vector<engine::Ref<engine::AudioSource>> audios;
    bool settingPopUpEnabled = false;
};

} // namespace game
