#include "game/album/PhotoSign.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

using namespace engine;

void PhotoSign::Show() {
    GameObject* go = gameObject();
    go->SetActive(true);
    Tweens::Kill(go->transform());
    go->transform()->SetLocalScale({0.2f, 0.2f, 1});
    // Real time: a sign may come up while the game stands still (the album over a scene).
    Tweens::Scale(go->transform(), 1.f, 0.25f).SetUpdate(true);
    StopAllCoroutines();
    StartCoroutine(HideLater());
}

void PhotoSign::Hide() {
    StopAllCoroutines();
    Tweens::Kill(gameObject()->transform());
    gameObject()->SetActive(false);
}

Routine PhotoSign::HideLater() {
    co_await WaitRealtime(shownSeconds);
    Hide();
}

} // namespace game
