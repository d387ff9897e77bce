// The spa's two timed stretches: the face-pack clock with its skip button, and the countdown
// of the nose strip that ends in the next button.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "game/activity/ActivityParts.h"
#include "game/core/GameManager.h"
#include "game/spa/SpaScript.h"

namespace game {

using namespace engine;
using namespace activity;

namespace {
std::string Label(int minute, const char* separator, int seconds) {
    return std::to_string(minute) + separator + std::to_string(seconds);
}

void SetInteractable(const Ref<GameObject>& button, bool on) {
    if (!button) return;
    if (auto* s = button->GetComponent<Selectable>()) s->interactable = on;
}
} // namespace

void SpaScript::SetClockLabel(const std::string& text) {
    if (!timer) return;
    if (auto* label = timer->GetComponent<Text>()) label->text = text;
}

void SpaScript::FadeClockLabel(float alpha, std::function<void(SpaScript&)> then) {
    auto* label = timer ? timer->GetComponent<Text>() : nullptr;
    Tween fade = label ? Tweens::Fade(label, alpha, GameManager::gameSpeed) : Timer(GameManager::gameSpeed);
    if (then) Then(fade, std::move(then));
}

void SpaScript::NextItem() {
    StepBurst();
    if (minute < 0) {
        Log::Warning("spa: the clock cannot start at " + std::to_string(minute) + " minutes; starting at 0");
        minute = 0;
    }
    Then(MoveToY(clock.Get(), -4.2f), [](SpaScript& s) {
        s.SetClockLabel(Label(s.minute, ":", s.timeCount));
        s.FadeClockLabel(1, [](SpaScript& t) { t.StartCoroutine(t.InitiateTimer()); });
    });
}

Routine SpaScript::InitiateTimer() {
    co_await Wait(timerSpeed);
    if (minute != 0) minute -= 1;
    startTimer = true;
    timeCount -= 1;
    SetClockLabel(Label(minute, ":", timeCount));
    PlayOnce(tickSound);
    StartCoroutine(StartTimer());
}

Routine SpaScript::StartTimer() {
    co_await Wait(timerSpeed);
    timeCount -= 1;
    PlayOnce(tickSound);
    if (timeCount >= 10) {
        SetClockLabel(Label(minute, ":", timeCount));
        if (timeCount == 20 && skipButton) {
            skipButton->SetActive(true);
            Ref<GameObject> skip = skipButton;
            Then(Tweens::Scale(skipButton->transform(), 1.f, GameManager::gameSpeed),
                 [skip](SpaScript&) { SetInteractable(skip, true); });
        }
    }
    if (timeCount <= 9) {
        SetClockLabel(Label(minute, ":0", timeCount));
        if (timeCount == 0) {
            if (minute == 0) {
                StartCoroutine(ClockEnd());
                co_return;
            }
            minute -= 1;
            timeCount = 60;
        }
    }
    StartCoroutine(StartTimer());
}

Routine SpaScript::ClockEnd() {
    startTimer = false;
    StepBurst();
    if (skipButton) {
        SetInteractable(skipButton, false);
        Ref<GameObject> skip = skipButton;
        Then(Tweens::Scale(skipButton->transform(), 1.f, GameManager::gameSpeed),
             [skip](SpaScript&) { Show(skip, false); });
    }
    PlayOnce(ringSound);
    Animator* anim = AnimationOf(clock.Get());
    if (anim) anim->Play("clockAnimation");
    co_await Wait(1.5f);
    if ((anim = AnimationOf(clock.Get()))) anim->Rebind();
    FadeClockLabel(0);
    Then(MoveToY(clock.Get(), 8), [](SpaScript& s) { s.ClockGone(); });
}

void SpaScript::SkipButtonPressed() {
    StopAllCoroutines();
    startTimer = false;
    SetInteractable(skipButton, false);
    Ref<GameObject> skip = skipButton;
    Tween grow =
        skip ? Tweens::Scale(skip->transform(), 1.f, GameManager::gameSpeed) : Timer(GameManager::gameSpeed);
    Then(grow, [skip](SpaScript& s) {
        Show(skip, false);
        s.FadeClockLabel(0);
        s.Then(s.MoveToY(s.clock.Get(), 8), [](SpaScript& t) {
            t.StepBurst();
            t.ClockGone();
        });
    });
}

void SpaScript::ClockGone() {
    if (!cucumberPut) return;
    SlicesRemovable();
}

void SpaScript::SlicesRemovable() {
    cucumberPut = false;
    removeCucumber = tapCucumber = true;
    for (const ObjectRef& slice : tmpCucumber) {
        SetAnimation(slice.Get(), true);
        if (Animator* anim = AnimationOf(slice.Get())) anim->Play("itemNewAnimation");
    }
    stop = false;
}

void SpaScript::TurnMinuteHand() {
    if (!startTimer) return;
    if (minuteHand) minuteHand->transform()->SetEulerZ(z1);
    z1 -= minuteHandSpeed * Time::deltaTime();
}

Routine SpaScript::DelayPattiTimer() {
    co_await Wait(1);
    if (!pattiBool) co_return;
    if (test < 0) {
        Log::Warning("spa: the strip countdown cannot start at " + std::to_string(test) + "; ending it");
        test = 0;
    }
    Log::Message(std::to_string(test));
    if (test != 0) {
        test -= 1;
        if (pattiText) pattiText->text = std::to_string(test);
        StartCoroutine(DelayPattiTimer());
        co_return;
    }
    pattiBool = false;
    Show(pattiObj, false);
    Show(patti, false);
    Show(nextButton, true);
    Show(blackHead, false);
    if (nextButton) {
        Ref<GameObject> next = nextButton;
        Then(Tweens::Scale(nextButton->transform(), 1.f, GameManager::gameSpeed), [next](SpaScript&) {
            SetAnimation(next.Get(), true);
            SetInteractable(next, true);
        });
    }
}

} // namespace game
