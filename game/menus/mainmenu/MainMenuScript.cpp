/*
 * Runs the main menu from its entrance to the change of scene. Start sets up the music, sends the
 * girls to their places and schedules ActivateButton, which reveals the buttons and unlocks them
 * when a fade ends. Play locks everything again, fades the buttons out and then leaves for the
 * girl selection scene. Both waits hang on the fade of a single button, with a direct call in its
 * place when there is nothing to fade.
 */
#include "game/menus/mainmenu/MainMenuScript.h"
#include "game/core/LeaveScene.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/settings/StoredSettings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/SceneTable.h"
#include "game/core/ScreenFader.h"
#include "game/gate/ParentalGate.h"
#include "game/services/AnalyticsReport.h"
#include "game/services/GameConfig.h"

namespace game {

using namespace engine;

namespace {
// Like the helpers below, this accepts an empty reference or a missing component and does nothing,
// so the menu still works when a button is absent.
void SetAnimation(const Ref<GameObject>& go, bool enabled) {
    if (!go) return;
    if (auto* a = go->GetComponent<Animator>()) a->SetEnabled(enabled);
}

void SetInteractable(const Ref<GameObject>& go, bool value) {
    if (!go) return;
    if (auto* s = go->GetComponent<Selectable>()) s->interactable = value;
}

Image* ImageOf(const Ref<GameObject>& go) {
    return go ? go->GetComponent<Image>() : nullptr;
}

// Gives an empty Tween when there is no image. Callers that wait for the end must test for it, or
// their next step would never run.
Tween FadeImage(const Ref<GameObject>& go, float alpha, float duration) {
    Image* image = ImageOf(go);
    if (!image) return {};
    return Tweens::Fade(image, alpha, duration);
}
} // namespace

void MainMenuScript::Start() {
    InstallMusic();
    Application::SetKeepScreenAwake(true);
    SetAnimation(title, true);
    ReportFirstStart();
    if (girl) Tweens::Move(girl->transform(), kGirlPlace, kGirlGlide);
    if (girl2) Tweens::Move(girl2->transform(), kGirl2Place, kGirlGlide);
    // Scheduled by name, so this string has to match the entry in CallMethod's table.
    Invoke("ActivateButton", kButtonsDelay);
}

void MainMenuScript::InstallMusic() {
    AudioSource* source = bgMusicInstance ? bgMusicInstance->GetComponent<AudioSource>() : nullptr;
    if (!source) {
        Log::Warning("main menu: no music object with an audio channel; the game plays without music");
        return;
    }
    // Read before the line below may set the volume to 0; otherwise silence would be remembered as
    // the normal level.
    bgMusicVolume = source->volume();
    // The music of an earlier visit stops here; this visit's starts from the beginning.
    if (bgMusic && bgMusic.Get() != bgMusicInstance.Get()) Destroy(bgMusic);
    bgMusic = bgMusicInstance;
    // Keeps the music playing after the menu is left. It is also why an earlier visit's object has
    // to be destroyed above: two tunes would play at once.
    DontDestroyOnLoad(bgMusicInstance.Get());
    // With music switched off the source is silenced, not stopped, and bgMusicVolume keeps the
    // level to return to.
    source->SetVolume(GameManager::musicState ? bgMusicVolume : 0.f);
}

void MainMenuScript::ReportFirstStart() {
    // A missing key reads as 0, which means not yet reported; storing 1 afterwards keeps later
    // visits from reporting again.
    const int reported = StoredSettings::GetInt(kFirstStartKey, 0);
    if (reported == 0) {
        AnalyticsReport::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::FirstTimePlay,
                                     "First Time And New User");
        StoredSettings::SetInt(kFirstStartKey, 1);
    } else if (reported != 1) {
        Log::Warning("stored \"Analytics\" = " + std::to_string(reported) +
                     " is neither 0 nor 1; the first start counts as reported");
    }
}

void MainMenuScript::ActivateButton() {
    if (playButton) Tweens::Scale(playButton->transform(), 0.8f, GameManager::gameSpeed + 0.5f);
    SetAnimation(playButton, true);
    // Shorter than Play's growth: with a gameSpeed of 1 the fades take 0.75 and the growth 1.5, so
    // Play can be pressed while it is still growing. gameSpeed must stay above 0.25 for this to be
    // a positive duration.
    const float fade = GameManager::gameSpeed - 0.25f;
    FadeImage(rateUsButton, 1, fade);
    FadeImage(ppButton, 1, fade);
    FadeImage(exitButton, 1, fade);
    FadeImage(albumButton, 1, fade);
    Ref<MainMenuScript> self(this);
    // All these fades start together and last equally long, so the end of this one stands for the
    // end of all.
    Tween last = FadeImage(settingButton, 1, fade);
    auto usable = [self] {
        if (!self) return;
        self->SetAllInteractable(true);
        SetAnimation(self->playButton, true);
    };
    if (last)
        last.OnComplete(usable);
    else
        usable(); // without the settings button nothing would ever make the menu usable
}

void MainMenuScript::SetAllInteractable(bool value) {
    for (auto* b : {&playButton, &rateUsButton, &settingButton, &ppButton, &exitButton, &albumButton})
        SetInteractable(*b, value);
}

// Stopping the wiggle can leave Play tilted in mid-swing, so its rotation is set back to 0 as
// well.
void MainMenuScript::FreezeButtons() {
    SetAnimation(playButton, false);
    SetAllInteractable(false);
    if (playButton) playButton->transform()->SetLocalEulerZ(0);
}

void MainMenuScript::OnClickPlayButton() {
    FreezeButtons();
    if (playButton) {
        // A press during the entrance's grow must not be undone by the rest of it.
        Tweens::Kill(playButton->transform());
        playButton->transform()->SetLocalScale({1, 1, 1});
    }
    if (exit) exit->SetActive(false);
    AnalyticsReport::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::PlayButtonClicked,
                                 "Play Button Clicked");
    const float fade = GameManager::gameSpeed;
    FadeImage(playButton, 0, fade);
    FadeImage(settingButton, 0, fade);
    FadeImage(ppButton, 0, fade);
    FadeImage(exitButton, 0, fade);
    FadeImage(albumButton, 0, fade);
    Ref<MainMenuScript> self(this);
    // Runs when the fade-out is over. The ad call comes before the coroutine that leaves the
    // scene, and a missing GameManager skips only the ad.
    auto leave = [self] {
        if (!self) return;
        if (GameManager::instance) GameManager::instance->ShowAdsOnScene();
        self->StartCoroutine(self->GoToScene(kGirlSelectionScene));
    };
    // The rate-us fade is started last and lasts as long as the others, so its end means that
    // every button has faded.
    if (Tween rateUs = FadeImage(rateUsButton, 0, fade))
        rateUs.OnComplete(leave);
    else
        leave();
}

void MainMenuScript::OnClickRateUs() {
    // The store page leaves the game: a grown-up says yes first, and only then is it reported.
    ParentalGate::OpenLink(GameConfig::Get().StoreWebLink(), [] {
        AnalyticsReport::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::RateUs,
                                     "RateUs Button Clicked");
    });
}

void MainMenuScript::MoreGamesButtonPressed() {
    FreezeButtons();
    // No scene bears this number: the router logs it and brings the player back here.
    StartCoroutine(GoToScene(10));
}

Routine MainMenuScript::GoToScene(int sceneNumber) {
    return LeaveScene(sceneNumber);
}

bool MainMenuScript::CallMethod(std::string_view name, const int* arg) {
    // Built on the first call and reused afterwards; a method that is to be called by name needs
    // an entry here.
    static const MethodTable<MainMenuScript> table{
        {"ActivateButton", &MainMenuScript::ActivateButton},
        {"OnClickPlayButton", &MainMenuScript::OnClickPlayButton},
        {"OnClickRateUs", &MainMenuScript::OnClickRateUs},
        {"MoreGamesButtonPressed", &MainMenuScript::MoreGamesButtonPressed},
    };
    return table.Call(*this, name, arg);
}

} // namespace game
