#include "game/album/CameraButtonCue.h"

#include "engine/tween/Tweens.h"
#include "game/core/ScreenFader.h"

namespace game {

using namespace engine;

void CameraButtonCue::Update() {
    if (!button) return;
    GameObject* go = button->gameObject();
    // A scene on its way out takes no photo: the print would go with it.
    const bool leaving = ScreenFader::instance && ScreenFader::instance->direction() == 1;
    const bool show = button->interactable && !leaving && shownWhen && shownWhen();
    if (show == go->activeSelf()) return;
    Tweens::Kill(go->transform());
    go->SetActive(show);
    if (!show) return;
    go->transform()->SetLocalScale({0, 0, 1});
    Tweens::Scale(go->transform(), 1.f, 0.35f);
}

} // namespace game
