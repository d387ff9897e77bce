#include "game/album/CameraButtonCue.h"

#include "engine/tween/Tweens.h"

namespace game {

using namespace engine;

void CameraButtonCue::Update() {
    if (!button) return;
    GameObject* go = button->gameObject();
    const bool show = button->interactable && shownWhen && shownWhen();
    if (show == go->activeSelf()) return;
    Tweens::Kill(go->transform());
    go->SetActive(show);
    if (!show) return;
    go->transform()->SetLocalScale({0, 0, 1});
    Tweens::Scale(go->transform(), 1.f, 0.35f);
}

} // namespace game
