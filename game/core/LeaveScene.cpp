#include "game/core/LeaveScene.h"

#include "game/core/LoadingScene.h"
#include "game/core/ScreenFader.h"

namespace game {

engine::Routine LeaveScene(int sceneNumber, float gameSeconds) {
    co_await engine::Wait(gameSeconds);
    float fading = 0.8f; // the fader's own default, should the scene have none
    if (ScreenFader* fader = ScreenFader::instance.Get()) {
        fader->sceneLoaded(1);
        fading = fader->FadingSpeed;
    }
    co_await engine::WaitRealtime(fading);
    LoadingScene::LoadScene(sceneNumber);
}

} // namespace game
