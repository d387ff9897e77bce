#include "game/activity/IntroPopUp.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/activity/WhileAlive.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenFader.h"

namespace game::activity {

using namespace engine;

namespace {
Transform* Panel(const Ref<GameObject>& popUp) {
    return popUp && popUp->transform()->childCount() > 1 ? popUp->transform()->GetChild(1) : nullptr;
}
} // namespace

void IntroPopUp::Open(Behaviour& by, Ref<GameObject> shown, float shownScale, const std::string& missing,
                      std::function<void()> then) {
    owner = Ref<Behaviour>(&by);
    popUp = std::move(shown);
    begin = std::move(then);
    closing = false;
    Transform* panel = Panel(popUp);
    if (!panel) {
        Log::Warning(missing);
        Close();
        return;
    }
    popUp->SetActive(true);
    popUp->transform()->GetChild(0)->gameObject()->SetActive(true);
    // The scene fades in on game time, so the freeze waits until the fade is through; the
    // panel still ends its scale-in exactly when time stops.
    const float delay = std::max(0.f, ScreenFader::FadeInSecondsLeft() - GameManager::gameSpeed);
    Tweens::Scale(panel, shownScale, GameManager::gameSpeed)
        .SetDelay(delay)
        .OnComplete(WhileAlive<Behaviour>(&by, [](Behaviour&) { Time::SetTimeScale(0); }));
}

void IntroPopUp::Close() {
    if (closing) return;
    closing = true;
    Time::SetTimeScale(1);
    Transform* panel = Panel(popUp);
    if (!panel || !owner) {
        Closed();
        return;
    }
    // A close during the scale-in must not let that tween stop time after the pop-up is gone.
    Tweens::Kill(panel);
    Tweens::Scale(panel, 0.f, GameManager::gameSpeed)
        .OnComplete(WhileAlive<Behaviour>(owner.Get(), [this](Behaviour&) { Closed(); }));
}

void IntroPopUp::Closed() {
    if (popUp) {
        if (popUp->transform()->childCount() > 0)
            popUp->transform()->GetChild(0)->gameObject()->SetActive(false);
        popUp->SetActive(false);
    }
    if (EnableDisableItems::instance) EnableDisableItems::instance->EnableInteractiveItems();
    if (begin) begin();
}

} // namespace game::activity
