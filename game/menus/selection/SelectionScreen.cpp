/*
 * Runs the press sequence the selection screens share. ButtonPressed plays the feedback, freezes
 * the choices, lets the subclass record the index, asks it for the target scene and starts the
 * leaving coroutine. A missing sound, sparkle, lock or game manager is tolerated, so the press
 * still leads on to the next scene.
 */
#include "game/menus/selection/SelectionScreen.h"
#include "game/core/LeaveScene.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/ScreenFader.h"
#include "game/core/SoundManager.h"

namespace game {

using namespace engine;

namespace {
// Skips entries whose object is gone and objects without a Selectable.
void Freeze(const std::vector<Ref<GameObject>>& buttons) {
    for (const Ref<GameObject>& b : buttons)
        if (b)
            if (auto* s = b->GetComponent<Selectable>()) s->interactable = false;
}
} // namespace

void SelectionScreen::OnEnable() {
    loadedReport.Start();
}

void SelectionScreen::OnDisable() {
    loadedReport.Stop();
}

void SelectionScreen::ButtonPressed(int index) {
    // The settings panel sets this flag while it is open, so a choice pressed then does nothing.
    if (GameManager::gamePaused) return;

    if (index >= 0 && index < int(GirlSound.size())) {
        if (SoundManager::instance) SoundManager::instance->PlayEffect(GirlSound[std::size_t(index)]);
    } else {
        Log::Warning(gameObject()->name + ": no sound for choice " + std::to_string(index) +
                     "; the choice goes on silently");
    }
    if (selectPS) {
        MoveSparkleToPressedChoice();
        selectPS->Play();
    }
    Freeze(rewardedButton);
    Freeze(content);
    if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
    // Record has to come before Target: the activity screen's Target returns the very number that
    // Record stores.
    Record(index);
    if (GameManager::instance)
        GameManager::instance->ShowAdsOnScene();
    else
        Log::Warning(gameObject()->name + ": no GameManager in the scene; no interstitial is armed");
    StartCoroutine(NextScene(Target()));
}

Routine SelectionScreen::NextScene(int sceneNumber) {
    return LeaveScene(sceneNumber);
}

void SelectionScreen::MoveSparkleToPressedChoice() {
    EventSystem* events = EventSystem::current();
    Camera* camera = Camera::main();
    GameObject* pressed = events ? events->currentSelectedGameObject() : nullptr;
    // Without a selected object or a main camera the sparkle is not moved and plays where it last
    // stood.
    if (!pressed || !camera) return;
    for (const Ref<GameObject>& choice : content) {
        if (choice.Get() != pressed) continue;
        auto* rect = dynamic_cast<RectTransform*>(pressed->transform());
        if (!rect) return;
        // The button's rectangle is in screen coordinates while the particles live in the world,
        // hence the conversion. Only x and y are kept; z is set to 0.
        Vector3 world = camera->ScreenToWorldPoint(Vector3(rect->ScreenRect().center()));
        selectPS->transform()->SetPosition({world.x, world.y, 0});
        return;
    }
}

bool SelectionScreen::CallMethod(std::string_view name, const int* arg) {
    static const MethodTable<SelectionScreen> table{{"ButtonPressed", &SelectionScreen::ButtonPressed}};
    return table.Call(*this, name, arg);
}

} // namespace game
