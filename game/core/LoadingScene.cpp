/*
 * A scene change takes two loads: LoadScene stores the target number and loads the loading screen,
 * whose full bar then loads the target. The number is static because it has to outlive the scene
 * that asked for it. On the loading screen, Start resets the state and picks the text, Update
 * drives the bar, the ads and the hand-over, and TypeText writes the text alongside without
 * holding up the load.
 */
#include "game/core/LoadingScene.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/SceneTable.h"
#include "game/core/ScreenFader.h"
#include "game/services/MobAdsNetwork.h"

namespace game {
const char* LoadingScene::SceneName(int n) {
    const SceneEntry* scene = FindScene(n);
    return scene ? scene->name : "";
}

void LoadingScene::LoadScene(int sceneNumber) {
    SceneNumber = sceneNumber;
    engine::SceneManager::LoadScene(kSceneName);
}

void LoadingScene::Start() {
    // The routine starts before objective_text is chosen below. That works because TypeText waits
    // 0.2 seconds before it reads the text.
    StartCoroutine(TypeText());
    if (LoadingBar) LoadingBar->SetFillAmount(0);
    barFilled = false;
    LoadingTime = 0.3f;
    interstitialLoaded = false;
    // A banner hidden earlier comes back here, and clearing the flag keeps the next loading screen
    // from asking for it again.
    if (GameManager::mobAdsInitialized && GameManager::isBannerHide) {
        if (MobAdsNetwork::instance) MobAdsNetwork::instance->showBanner();
        GameManager::isBannerHide = false;
    }
    // The wording has to be picked now, as Update clears showAds when the bar is half full.
    objective_text = GameManager::showAds ? " LOADING AD\nPLEASE WAIT..." : " LOADING\nPLEASE WAIT...";
    if (LoadingBar && LoadingBar->transform()->parent())
        if (auto anim = LoadingBar->transform()->parent()->gameObject()->GetComponent<engine::Animator>())
            anim->SetEnabled(true);
}

void LoadingScene::Update() {
    // Without a bar the fill counts as full, so the first Update goes straight on to the next
    // scene.
    float fill = LoadingBar ? LoadingBar->fillAmount() : 1.f;
    if (fill < 1) {
        // LoadingTime is the fill gained per second, not a duration: at 0.3 the bar reaches half
        // after about 1.7 seconds and the end after about 3.3.
        LoadingBar->SetFillAmount(fill + LoadingTime * engine::Time::deltaTime());
        fill = LoadingBar->fillAmount();
        // This holds on every frame from half way on, so each flag is cleared before its call to
        // make its interstitial show only once.
        if (fill * 100 >= 50) {
            if (GameManager::showAds) {
                GameManager::showAds = false;
                if (MobAdsNetwork::instance) MobAdsNetwork::instance->ShowInterstitial();
            }
            if (GameManager::showAdsOnHome) {
                GameManager::showAdsOnHome = false;
                if (MobAdsNetwork::instance) MobAdsNetwork::instance->ShowInterstitial();
            }
        }
    } else if (!barFilled) {
        // Update can run again before the scene is replaced; the flag lets the fade and the load
        // start only once.
        barFilled = true;
        if (ScreenFader::instance) ScreenFader::instance->sceneLoaded(1);
        goToNextScene();
    }
    if (percentageText) percentageText->text = std::to_string(int(std::lround(fill * 100))) + "%";
}

void LoadingScene::goToNextScene() {
    engine::Log::Message(".....................Loading The Desired Scene.....................");
    const char* name = SceneName(SceneNumber);
    if (!*name) {
        // No scene has this number (the more-games action asks for 10): rather than leave
        // the player on a loading screen that never ends, go back to the main menu.
        engine::Log::Error("scene number " + std::to_string(SceneNumber) +
                           " has no scene; loading the main menu");
        // Storing the fallback keeps TargetSceneNumber in agreement with the scene that really
        // loads.
        SceneNumber = kMainMenuScene;
        name = SceneName(kMainMenuScene);
    }
    engine::SceneManager::LoadScene(name);
}

engine::Routine LoadingScene::TypeText() {
    co_await engine::Wait(0.2f);
    message = engine::Localization::Translate(objective_text);
    if (textComp) textComp->text.clear();
    // A letter at a time, and a letter of another script is more than one byte.
    for (std::size_t at = 0; at < message.size();) {
        // UTF-8 continuation bytes have the top bits 10, so the scan runs on until the next byte
        // that starts a character. A two-byte letter such as C3 A9 is thus appended in one step
        // and the text never holds half a letter.
        std::size_t next = at + 1;
        while (next < message.size() && (static_cast<unsigned char>(message[next]) & 0xC0) == 0x80)
            ++next;
        if (textComp) textComp->text.append(message, at, next - at);
        at = next;
        co_await engine::Wait(letterPause);
    }
}

bool LoadingScene::CallMethod(std::string_view name, const int* arg) {
    static const engine::MethodTable<LoadingScene> table{{"goToNextScene", &LoadingScene::goToNextScene},
                                                         {"TypeText", &LoadingScene::TypeText}};
    return table.Call(*this, name, arg);
}

} // namespace game
