// The spa's two timed stretches: the face-pack clock with its skip button, and the countdown
// of the nose strip that ends in the next button.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "game/activity/ActivityParts.h"
#include "game/activity/Completed.h"
#include "game/core/GameManager.h"
#include "game/spa/SpaScript.h"

namespace game {

using namespace engine;
using namespace activity;

namespace {
// The seconds are not padded; the separator brings the zero. Label(1, ":0", 5) gives 1:05, and
// Label(1, ":", 12) gives 1:12.
std::string Label(int minute, const char* separator, int seconds) {
    return std::to_string(minute) + separator + std::to_string(seconds);
}

void SetInteractable(const Ref<GameObject>& button, bool on) {
    activity::SetInteractable(button.Get(), on);
}
} // namespace

void SpaScript::SetClockLabel(const std::string& text) {
    if (!timer) return;
    if (auto* label = timer->GetComponent<Text>()) label->text = text;
}

Tween SpaScript::FadeClockLabel(float alpha) {
    auto* label = timer ? timer->GetComponent<Text>() : nullptr;
    return label ? Tweens::Fade(label, alpha, GameManager::gameSpeed) : Timer(GameManager::gameSpeed);
}

void SpaScript::NextItem() {
    StepBurst();
    // StartTimer ends the clock only when minute is exactly 0, so a negative start would count
    // down without reaching the end.
    if (minute < 0) {
        Log::Warning("spa: the clock cannot start at " + std::to_string(minute) + " minutes; starting at 0");
        minute = 0;
    }
    StartCoroutine(ClockIn());
}

Routine SpaScript::ClockIn() {
    co_await Completed(MoveToY(clock.Get(), -4.2f));
    // Written before the fade, so the label already shows the right time as it appears.
    SetClockLabel(Label(minute, ":", timeCount));
    co_await Completed(FadeClockLabel(1));
    StartCoroutine(InitiateTimer());
}

Routine SpaScript::InitiateTimer() {
    co_await Wait(timerSpeed);
    // Zero is left as it is, since going below it would miss the end test in StartTimer.
    if (minute != 0) minute -= 1;
    startTimer = true;
    timeCount -= 1;
    SetClockLabel(Label(minute, ":", timeCount));
    PlayOnce(tickSound);
    StartCoroutine(StartTimer());
}

// Handles one tick and then starts itself again for the next, until minute and timeCount are both
// 0. Stopping the coroutines breaks this chain, which is how the skip button ends the clock.
Routine SpaScript::StartTimer() {
    co_await Wait(timerSpeed);
    timeCount -= 1;
    PlayOnce(tickSound);
    if (timeCount >= 10) {
        SetClockLabel(Label(minute, ":", timeCount));
        if (timeCount == 20 && skipButton) StartCoroutine(ShowSkip());
    }
    if (timeCount <= 9) {
        SetClockLabel(Label(minute, ":0", timeCount));
        if (timeCount == 0) {
            if (minute == 0) {
                StartCoroutine(ClockEnd());
                co_return;
            }
            minute -= 1;
            // The 60 is not shown, because the next tick takes one off first: 1:00 is followed by
            // 0:59.
            timeCount = 60;
        }
    }
    StartCoroutine(StartTimer());
}

Routine SpaScript::ShowSkip() {
    ObjectRef skip = skipButton;
    skip->SetActive(true);
    co_await Completed(Tweens::Scale(skip->transform(), 1.f, GameManager::gameSpeed));
    // Enabled after the growth is complete, so a press cannot start Skip while this tween is still
    // running.
    SetInteractable(skip, true);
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
    // The animator is looked up again, because the pointer taken before the wait may no longer be
    // good.
    if ((anim = AnimationOf(clock.Get()))) anim->Rebind();
    // Not awaited, so the label fades while the clock moves away.
    FadeClockLabel(0);
    co_await Completed(MoveToY(clock.Get(), 8));
    ClockGone();
}

void SpaScript::SkipButtonPressed() {
    // Ends the tick chain, and a ClockEnd that is already under way. Skip has to be started after
    // this call, or it would be stopped too.
    StopAllCoroutines();
    startTimer = false;
    SetInteractable(skipButton, false);
    StartCoroutine(Skip());
}

Routine SpaScript::Skip() {
    ObjectRef skip = skipButton;
    co_await Completed(skip ? Tweens::Scale(skip->transform(), 1.f, GameManager::gameSpeed)
                            : Timer(GameManager::gameSpeed));
    Show(skip, false);
    FadeClockLabel(0);
    co_await Completed(MoveToY(clock.Get(), 8));
    StepBurst();
    ClockGone();
}

void SpaScript::ClockGone() {
    // Both the clock's own end and the skip come here. The first one changes the step to
    // SlicesOff, so a later one does nothing.
    if (step != SpaStep::Clock) return;
    SlicesRemovable();
}

void SpaScript::SlicesRemovable() {
    step = SpaStep::SlicesOff;
    for (const ObjectRef& slice : tmpCucumber) {
        SetAnimation(slice.Get(), true);
        if (Animator* anim = AnimationOf(slice.Get())) anim->Play("itemNewAnimation");
    }
    stop = false;
}

void SpaScript::TurnMinuteHand() {
    // Update calls this on each frame that is not paused, and the hand turns only while the clock
    // ticks. The angle is written before it is lowered: at 90 degrees, a speed of 6 and a frame of
    // 0.5 seconds, this frame shows 90 and the next 87.
    if (!startTimer) return;
    if (minuteHand) minuteHand->transform()->SetEulerZ(z1);
    z1 -= minuteHandSpeed * Time::deltaTime();
}

// Each pass waits one second and takes one off test, which is itself the counter. From 10, the
// first pass shows 9, the tenth shows 0 and the eleventh clears the strip away and brings in the
// next button.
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
    step = SpaStep::Next;
    if (nextButton) StartCoroutine(ShowNext());
}

Routine SpaScript::ShowNext() {
    ObjectRef next = nextButton;
    co_await Completed(Tweens::Scale(next->transform(), 1.f, GameManager::gameSpeed));
    SetAnimation(next.Get(), true);
    // The button takes presses only at full size, so NextButtonPressed cannot start shrinking it
    // while it still grows.
    SetInteractable(next, true);
}

} // namespace game
