/*
 * Runs one grown-up check at a time, from the request to the stored action or to nothing. Ask has
 * the builder put up a gate, whose Open shows either a question or the rest note; PressDigit then
 * collects digits until the answer is complete. A right answer closes the gate and runs the
 * action, while a wrong one starts a rest that Update counts down to a fresh question. The rest's
 * end and next length are static, so they outlast the gate, and cancelling does not shorten them.
 */
#include "game/gate/ParentalGate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/services/LinkPermit.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/gate/ParentalGateBuilder.h"

namespace game {

using namespace engine;

void ParentalGate::Ask(std::function<void()> action) {
    if (IsOpen()) {
        Log::Message("grown-up check: already asking; this request is dropped");
        return;
    }
    BuildParentalGate(std::move(action));
}

void ParentalGate::OpenLink(const std::string& url, std::function<void()> then) {
    // Both are captured by value, because the answer comes after this call has returned.
    Ask([url, then] {
        Application::OpenURL(url);
        if (then) then();
    });
}

float ParentalGate::RestSecondsLeft() {
    return std::max(0.f, restUntil - Time::realtimeSinceStartup());
}

void ParentalGate::ResetForTests() {
    restUntil = 0;
    nextRest = kFirstRest;
}

void ParentalGate::Awake() {
    instance = this;
    // Activities and selection screens ignore touches while this is set; the gate's own
    // backdrop takes every press on the UI.
    wasPaused = GameManager::gamePaused;
    GameManager::gamePaused = true;
}

void ParentalGate::Open() {
    if (RestSecondsLeft() > 0)
        ShowRest();
    else
        ShowQuestion();
}

void ParentalGate::Update() {
    if (!resting) return;
    if (RestSecondsLeft() <= 0) {
        ShowQuestion();
        return;
    }
    ShowRest();
}

// Close has already put the pause state back, so it is restored here only when the gate goes
// without Close.
void ParentalGate::OnDestroy() {
    // A scene that ends under the gate takes it along: nothing runs.
    if (!closed) GameManager::gamePaused = wasPaused;
    if (instance.Get() == this) instance.Reset();
}

void ParentalGate::ShowQuestion() {
    resting = false;
    asked = GateQuestion::Random();
    typedDigits.clear();
    if (message) {
        message->text = Localization::Format(kQuestion, {asked.Words()});
        message->rectTransform()->SetAnchoredPosition(kQuestionAt);
    }
    if (answerArea) answerArea->SetActive(true);
    if (restPicture) restPicture->SetActive(false);
    ShowTyped();
}

// Update calls this on each frame of a rest: the layout switches only on entry, and the text is
// rebuilt only when the whole second changes. Rounding up makes 29.2 s read as 30.
void ParentalGate::ShowRest() {
    const int seconds = int(std::ceil(RestSecondsLeft()));
    if (!resting) {
        resting = true;
        if (answerArea) answerArea->SetActive(false);
        if (restPicture) restPicture->SetActive(true);
        if (message) message->rectTransform()->SetAnchoredPosition(kRestNoteAt);
    }
    if (seconds == shownRestSeconds) return;
    shownRestSeconds = seconds;
    if (message)
        message->text = Localization::Plural(kRestNote, kRestNotePlural, (unsigned long)std::max(0, seconds));
}

void ParentalGate::ShowTyped() {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i]) slots[i]->text = i < typedDigits.size() ? std::string(1, typedDigits[i]) : "";
}

void ParentalGate::PressDigit(int digit) {
    if (closed || resting || digit < 0 || digit > 9) return;
    typedDigits += char('0' + digit);
    ShowTyped();
    const std::string answer = asked.AnswerDigits();
    if (typedDigits.size() < answer.size()) return;
    if (typedDigits != answer) {
        Log::Message("grown-up check: wrong answer; asking again in " + std::to_string(int(nextRest)) + " s");
        restUntil = Time::realtimeSinceStartup() + nextRest;
        // Successive wrong answers rest 30, 60, 120, 240, 480 and then 480 s again.
        nextRest = std::min(nextRest * 2, kLongestRest);
        // The message still holds the question, so the note must be written whatever number was
        // shown last.
        shownRestSeconds = -1;
        ShowRest();
        return;
    }
    nextRest = kFirstRest;
    // The action is moved out before Close, which clears instance, so by the time it runs it may
    // itself call Ask.
    std::function<void()> confirmed = std::move(action);
    action = nullptr;
    Close();
    LinkPermit permit;
    if (confirmed) Guarded("grown-up check action", confirmed);
}

void ParentalGate::Cancel() {
    if (closed) return;
    action = nullptr;
    Close();
}

void ParentalGate::Close() {
    closed = true;
    GameManager::gamePaused = wasPaused;
    if (instance.Get() == this) instance.Reset();
    Destroy(gameObject());
}

} // namespace game
