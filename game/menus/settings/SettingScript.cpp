/*
 * Applies the player's sound, music and vibration settings to the running scene and pauses the
 * game while the panel is open. The settings live in GameManager's static fields; the panel reads
 * them in Start, changes them on each press and shows them on its controls. Volumes reach the
 * audio sources through SetSweep, which picks sources by object name, through SetMusicVolume, and
 * through the SoundManager. SettingButtonPressed both opens and closes the panel, and what it
 * silences on opening it must bring back on closing. HomeButtonPressed undoes the pause itself,
 * because it leaves without closing the panel.
 */
#include "game/menus/settings/SettingScript.h"
#include "game/core/LeaveScene.h"

#include "engine/core/Checked.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/SceneTable.h"
#include "game/core/ScreenFader.h"
#include "game/core/SoundManager.h"
#include "game/services/AnalyticsReport.h"

namespace game {

using namespace engine;

namespace {
// The sweeps recognise the music and the sound service by these object names alone, so renaming
// either object puts its source in the wrong group.
constexpr const char* kMusicName = "BGMusic";
constexpr const char* kServiceName = "SoundManager";

bool InMainMenu() {
    return SceneManager::GetActiveSceneName() == LoadingScene::SceneName(kMainMenuScene);
}

void Report(analyticsGameEvents event, const char* suffix) {
    // The reported text is the scene name plus the suffix: a scene named "Park" gives "Park
    // Paused".
    AnalyticsReport::EventReport(analyticsScenes::GamePlay, event,
                                 SceneManager::GetActiveSceneName() + suffix);
}

void SetShown(const Ref<GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetInteractable(const Ref<GameObject>& go, bool value) {
    if (!go) return;
    if (auto* s = go->GetComponent<Selectable>()) s->interactable = value;
}
} // namespace

void SettingScript::Start() {
    // Slider panels keep volumes as numbers in soundValue and musicValue. The other layouts keep
    // on/off states, which become full volume or 0 for sound, and bgMusicVolume or 0 for music.
    if (isSliderBased) {
        SetSweep(Sweep::AllButMusicAndService, GameManager::soundValue);
        SetSweep(Sweep::MusicOnly, GameManager::musicValue);
        if (SoundManager::instance) SoundManager::instance->ChangeVolume(GameManager::soundValue);
        SetSlider(soundButton, GameManager::soundValue);
        SetSlider(musicButton, GameManager::musicValue);
    } else {
        // Only this first showing resizes the image to its sprite's native size; later presses
        // pass false and leave the size alone.
        ShowSwitch(musicButton.Get(), musicSprite, GameManager::musicState, true);
        SetMusicVolume(GameManager::musicState ? GameManager::bgMusicVolume : 0.f);
        ShowSwitch(soundButton.Get(), soundSprite, GameManager::soundState, true);
        const float sound = GameManager::soundState ? 1.f : 0.f;
        SetSweep(Sweep::AllButMusic, sound);
        if (SoundManager::instance) SoundManager::instance->ChangeVolume(sound);
        ShowVibration();
    }
    // Hidden last, once the controls and volumes match the stored settings.
    gameObject()->SetActive(false);
}

void SettingScript::SettingButtonPressed() {
    // One method serves both the settings button and the close button, so this flag alone decides
    // whether a press opens or closes.
    if (!settingPopUpEnabled) {
        settingPopUpEnabled = true;
        Report(analyticsGameEvents::PauseClicked, " Paused");
        SetShown(exitPopUp, false);
        if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
        // Tool loops and objects' own sounds fall silent; the music and the effect channel
        // (which plays the panel's clicks) keep their volume.
        SetSweep(Sweep::AllButMusicAndService, 0);
        if (SoundManager::instance && SoundManager::instance->loopSource)
            SoundManager::instance->loopSource->SetVolume(0);
        if (InMainMenu()) SetShown(playButton, false);
        gameObject()->SetActive(true);
        GameManager::gamePaused = true;
        // The time scale is global and outlives this panel, so every way out has to set it back to
        // 1: the closing branch below and HomeButtonPressed.
        Time::SetTimeScale(0);
        return;
    }
    Time::SetTimeScale(1);
    settingPopUpEnabled = false;
    Report(analyticsGameEvents::ResumedFromPause, " Resumed");
    GameManager::gamePaused = false;
    SetShown(exitPopUp, true);
    if (EnableDisableItems::instance) EnableDisableItems::instance->EnableInteractiveItems();
    // Closing restores what opening silenced, from the settings as they are now, so changes made
    // in the panel take effect here. With the sound switched off neither branch runs and the
    // volumes stay at 0.
    if (isSliderBased) {
        SetSweep(Sweep::AllButMusicAndService, GameManager::soundValue);
        SetSweep(Sweep::MusicOnly, GameManager::musicValue);
        if (SoundManager::instance) SoundManager::instance->ChangeVolume(GameManager::soundValue);
    } else if (GameManager::soundState) {
        SetSweep(Sweep::AllButMusicAndService, 1);
        if (SoundManager::instance) SoundManager::instance->ChangeVolume(1);
    }
    if (InMainMenu()) SetShown(playButton, true);
    gameObject()->SetActive(false);
}

void SettingScript::SoundButtonPressed() {
    if (GameManager::soundState) {
        ShowSwitch(soundButton.Get(), soundSprite, false, false);
        if (isBarBased) Log::Message("here");
        // This sweep includes the SoundManager's own object, unlike the one made on opening, so
        // the panel's clicks fall silent too.
        SetSweep(Sweep::AllButMusic, 0);
        if (SoundManager::instance) SoundManager::instance->ChangeVolume(0);
        GameManager::soundState = false;
    } else {
        ShowSwitch(soundButton.Get(), soundSprite, true, false);
        // Only the effect channel comes back now, so the player hears the switch; the rest
        // returns when the panel closes.
        if (SoundManager::instance && SoundManager::instance->effectSource) {
            // The volume must go up before the clip plays, since switching the sound off had set
            // it to 0.
            SoundManager::instance->effectSource->SetVolume(1);
            if (soundOnPlay) SoundManager::instance->effectSource->PlayOneShot(soundOnPlay);
        }
        GameManager::soundState = true;
    }
}

void SettingScript::MusicButtonPressed() {
    if (GameManager::musicState) {
        ShowSwitch(musicButton.Get(), musicSprite, false, false);
        // Music changes are heard at once, even with the panel open, because the pause leaves the
        // music's volume alone.
        SetMusicVolume(0);
        GameManager::musicState = false;
    } else {
        ShowSwitch(musicButton.Get(), musicSprite, true, false);
        SetMusicVolume(GameManager::bgMusicVolume);
        GameManager::musicState = true;
    }
}

void SettingScript::VibrationButtonPressed() {
    // The flag is inverted: true means no vibration. Switching vibration on also buzzes once, so
    // the player feels the result.
    if (GameManager::disableVibration) {
        GameManager::disableVibration = false;
        Application::Vibrate();
    } else {
        GameManager::disableVibration = true;
    }
    ShowVibration();
}

void SettingScript::HomeButtonPressed() {
    // Opening the panel set the global time scale to 0; without this reset the leaving sequence
    // and the next scene would start with time stopped.
    Time::SetTimeScale(1);
    // Stops a second press from starting another leave, or from changing a setting while the scene
    // is on its way out.
    for (auto* control : {&crossButton, &homeButton, &vibrateButton, &soundButton, &musicButton})
        SetInteractable(*control, false);
    Report(analyticsGameEvents::ReturnToMenuFromPause, " ReturnedToMainMenu");
    // Offline this is false whatever the panel's own showAds says.
    GameManager::showAdsOnHome = Application::IsNetworkReachable() ? showAds : false;
    GameManager::gamePaused = false;
    // The lock is taken and not released here, so the scene stays blocked until the main menu
    // replaces it.
    if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
    StartCoroutine(GoToScene(kMainMenuScene));
}

void SettingScript::OnChangingSoundValue() {
    // Only stores the value. The other sources are silent during the pause and take it up when
    // SettingButtonPressed closes the panel.
    GameManager::soundValue = SliderValue(soundButton);
}

void SettingScript::OnChangingMusicValue() {
    const float value = SliderValue(musicButton);
    // Unlike the sound slider, this one is applied while dragging, because the music keeps playing
    // under the panel.
    SetSweep(Sweep::MusicOnly, value);
    GameManager::musicValue = value;
}

Routine SettingScript::GoToScene(int sceneNumber) {
    return LeaveScene(sceneNumber);
}

// Sets one volume on every found source in the chosen group and remembers those sources for
// SweptChannels. The list is emptied first, so it describes the latest sweep only. For example,
// MusicOnly with 0.4 touches just the sources on objects named "BGMusic" and leaves the effects as
// they were.
void SettingScript::SetSweep(Sweep which, float volume) {
    audios.clear();
    for (AudioSource* source : FindObjectsOfType<AudioSource>()) {
        const std::string& name = source->gameObject()->name;
        const bool music = name == kMusicName;
        bool chosen = false;
        switch (which) {
        case Sweep::AllButMusicAndService:
            chosen = !music && name != kServiceName;
            break;
        case Sweep::AllButMusic:
            chosen = !music;
            break;
        case Sweep::MusicOnly:
            chosen = music;
            break;
        }
        if (!chosen) continue;
        source->SetVolume(volume);
        // Held as a Ref, so a source destroyed after the sweep can be noticed and skipped by
        // SweptChannels.
        audios.emplace_back(source);
    }
}

std::vector<AudioSource*> SettingScript::SweptChannels() const {
    std::vector<AudioSource*> out;
    for (auto& a : audios)
        if (a) out.push_back(a.Get());
    return out;
}

void SettingScript::SetMusicVolume(float volume) {
    // Looks the music up by name instead of sweeping, so a scene without it gets a warning. The
    // caller still stores the new state.
    GameObject* music = GameObject::Find(kMusicName);
    AudioSource* source = music ? music->GetComponent<AudioSource>() : nullptr;
    if (!source) {
        Log::Warning(
            "settings: no \"BGMusic\" object with an audio channel in this scene; the music setting waits "
            "for the main menu");
        return;
    }
    source->SetVolume(volume);
}

void SettingScript::ShowSwitch(GameObject* control, const std::vector<SpritePtr>& sprites, bool on,
                               bool resize) {
    if (!control) return;
    // The two flags are independent. With both set, the icon changes and the same object also
    // slides along the bar; with neither, nothing is shown here.
    if (isSpriteBased) {
        if (auto* image = control->GetComponent<Image>()) {
            // Index 0 is the picture for on and 1 the one for off, so the lists must be filled in
            // that order.
            image->sprite = At(sprites, on ? 0 : 1, "settings switch sprites");
            if (resize) image->SetNativeSize();
        }
    }
    if (isBarBased) control->transform()->SetLocalPosition(on ? kOnPosition : kOffPosition);
}

void SettingScript::ShowVibration() {
    // Layouts without a vibration control are allowed and simply show nothing.
    if (!vibrateButton) return;
    if (auto* image = vibrateButton->GetComponent<Image>())
        image->sprite = At(vibrateSprite, GameManager::disableVibration ? 0 : 1, "vibrateSprite");
}

float SettingScript::SliderValue(const Ref<GameObject>& slider) const {
    Slider* s = slider ? slider->GetComponent<Slider>() : nullptr;
    // A missing control or slider reads as 0, and the callers store that as the volume.
    return s ? s->value() : 0.f;
}

void SettingScript::SetSlider(const Ref<GameObject>& slider, float value) {
    if (Slider* s = slider ? slider->GetComponent<Slider>() : nullptr) s->SetValue(value);
}

bool SettingScript::CallMethod(std::string_view name, const int* arg) {
    // Maps the names used by scene wiring to the methods. Being static, the table is built on the
    // first call and shared by all panels; a method missing from it cannot be reached by name.
    static const MethodTable<SettingScript> table{
        {"SettingButtonPressed", &SettingScript::SettingButtonPressed},
        {"SoundButtonPressed", &SettingScript::SoundButtonPressed},
        {"MusicButtonPressed", &SettingScript::MusicButtonPressed},
        {"VibrationButtonPressed", &SettingScript::VibrationButtonPressed},
        {"HomeButtonPressed", &SettingScript::HomeButtonPressed},
        {"OnChangingSoundValue", &SettingScript::OnChangingSoundValue},
        {"OnChangingMusicValue", &SettingScript::OnChangingMusicValue},
    };
    return table.Call(*this, name, arg);
}

} // namespace game
