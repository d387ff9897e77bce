// The finish: the tick's celebration and automatic return, the exit buttons, the photo's end.
#include "engine/camera/Camera.h"
#include "engine/core/EngineException.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/tween/Tweens.h"
#include "game/activity/ActivityParts.h"
#include "game/activity/Completed.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/GameManager.h"
#include "game/core/LeaveScene.h"
#include "game/core/LoadingScene.h"
#include "game/core/SceneTable.h"
#include "game/core/ScreenFader.h"
#include "game/core/SoundManager.h"
#include "game/dressup/ControlState.h"
#include "game/dressup/DressUpScript.h"

namespace game {

using namespace engine;
using activity::Completed;
using dressup::Freeze;

namespace {
void Play(const Ref<ParticleSystem>& ps) {
    if (ps) ps->Play();
}
} // namespace

void DressUpScript::TickButtonPressed() {
    const bool dressUp = InScene(kDressUpScene);
    if (!dressUp && !InScene(kMakeoverScene)) return;
    // One finish, none once an exit button was pressed, none in the middle of a switch.
    if (!Takes(Press::Tick)) return;
    visitStep = DressUpStep::Finishing;
    leavingTo = kActivitySelectionScene;
    Freeze(tickButton.Get());
    // The finish leaves for the activity selection: the exit buttons shrink away, so no other
    // way out races it (the replay control is the one the scene names to hide).
    for (GameObject* exit : {reloadBtn.Get(), homeButton.Get()})
        if (exit) ShrinkAway(exit);
    FreezeLists();
    if (dressUp && boy) Tweens::Move(boy->transform(), {3.25f, 0.53f, 0}, 1);
    Invoke("Delay", dressUp ? 5.f : 2.f);
    if (taskCompletePS) {
        if (body) taskCompletePS->transform()->SetPosition(body->transform()->position());
        taskCompletePS->Play();
    }
    activity::PlayOnce(taskCompleteSound);
    ShrinkAway(tickButton.Get());
    activity::PlayOnce(zoomSound);
    Camera* camera = Camera::main();
    if (!camera) throw EngineException("the dress-up has no main camera");
    Tweens::OrthoSize(camera, 9, GameManager::gameSpeed);
    Play(final_particle);
    Tweens::CameraMove(camera, {0.8f, 0.8f, -10}, GameManager::gameSpeed);
    if (!dressUp) return;
    Transform* categories = selectionScrollObject->transform();
    Tweens::LocalMoveX(categories, categories->localPosition().x - kCategorySlide, GameManager::gameSpeed);
    SlideItemList(-kItemSlide);
}

void DressUpScript::Delay() {
    // The way out runs partly on real time: a pause taken then would carry into the next scene,
    // frozen. The settings button goes, as every other exit of the game takes the lock.
    if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
    StartCoroutine(GoToNextScene());
}

Routine DressUpScript::GoToNextScene() {
    return GoToNextScene(kActivitySelectionScene);
}

Routine DressUpScript::GoToNextScene(int number) {
    return LeaveScene(number);
}

void DressUpScript::FreezeLists() {
    for (Ref<GameObject>& button : content)
        Freeze(button.Get());
    for (Ref<GameObject>& item : dressUpContent)
        Freeze(item.Get());
}

void DressUpScript::ShrinkAway(GameObject* button) {
    Freeze(button);
    Ref<GameObject> b(button);
    Tweens::Scale(button->transform(), 0.f, GameManager::gameSpeed).OnComplete([b] {
        if (b) b->SetActive(false);
    });
}

void DressUpScript::FinalButtonPressed(int sceneNumber) {
    if (!Takes(Press::Exit)) return;
    visitStep = DressUpStep::Leaving;
    leavingTo = sceneNumber;
    HoldTick();
    FreezeLists();
    if (GameManager::instance) GameManager::instance->ShowAdsOnScene();
    if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
    // The lock hides its buttons at once; these two come back, frozen, to shrink away.
    for (GameObject* exit : {homeButton.Get(), replayButton.Get()})
        if (exit) exit->SetActive(true);
    Freeze(homeButton.Get());
    Freeze(replayButton.Get());
    StartCoroutine(LeaveThroughExit(sceneNumber));
}

Routine DressUpScript::LeaveThroughExit(int sceneNumber) {
    Tweens::Scale(homeButton->transform(), 0.f, GameManager::gameSpeed);
    co_await Completed(Tweens::Scale(replayButton->transform(), 0.f, GameManager::gameSpeed));
    if (homeButton) homeButton->SetActive(false);
    if (replayButton) replayButton->SetActive(false);
    co_await GoToNextScene(sceneNumber);
}

Routine DressUpScript::NextScene() {
    co_await Wait(1);
    if (!homeButton || !replayButton) throw EngineException("the dress-up's exit buttons are missing");
    for (GameObject* button : {homeButton.Get(), replayButton.Get()}) {
        button->SetActive(true);
        button->transform()->SetLocalScale({0, 0, 0});
    }
    Tweens::Scale(homeButton->transform(), 1.f, GameManager::gameSpeed);
    co_await Completed(Tweens::Scale(replayButton->transform(), 1.f, GameManager::gameSpeed));
    dressup::SetLive(homeButton.Get());
    dressup::SetLive(replayButton.Get());
}

void DressUpScript::TaskComplete() {
    activity::PlayOnce(endSound);
    Play(endPS);
    if (!GameManager::disableVibration) Application::Vibrate();
}

} // namespace game
