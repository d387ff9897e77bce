/*
 * Forwards the fluent calls to a SequenceTween that the manager owns and this handle merely refers
 * to. The setters, Kill and IsRunning go through Get, so they turn into no-ops once the sequence
 * has ended, while added tweens take their own path through Add.
 */
#include "engine/tween/TweenSequence.h"

namespace engine {

// Null covers a sequence that is gone, ended or without its target, so callers need one check.
SequenceTween* TweenSequence::Get() const {
    SequenceTween* s = ref.Get();
    return s && s->IsRunning() && s->TargetAlive() ? s : nullptr;
}

TweenSequence& TweenSequence::Add(TweenInstance* tween, bool withPrevious) {
    if (!tween) return *this;
    // Asks `ref`, not Get(): a sequence that has ended but still exists gets the tween too, and
    // its Append decides what happens to it.
    if (SequenceTween* s = ref.Get())
        s->Append(*tween, withPrevious);
    else
        tween->Kill(); // the sequence is gone, and its steps with it
    return *this;
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
    return Add(tween.Get(), false);
}
TweenSequence& TweenSequence::Join(const Tween& tween) {
    return Add(tween.Get(), true);
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (SequenceTween* s = Get()) s->AppendInterval(seconds);
    return *this;
}
TweenSequence& TweenSequence::AppendCallback(std::function<void()> call) {
    // After the end the call is dropped, not run.
    if (SequenceTween* s = Get()) s->AppendCall(std::move(call));
    return *this;
}
TweenSequence& TweenSequence::SetId(int id) {
    if (SequenceTween* s = Get()) s->SetId(id);
    return *this;
}
TweenSequence& TweenSequence::SetId(std::string id) {
    if (SequenceTween* s = Get()) s->SetId(std::move(id));
    return *this;
}
TweenSequence& TweenSequence::OnComplete(std::function<void()> action) {
    if (SequenceTween* s = Get()) s->OnComplete(std::move(action));
    return *this;
}

void TweenSequence::Kill(bool complete) const {
    if (SequenceTween* s = Get()) s->Kill(complete);
}
bool TweenSequence::IsRunning() const {
    return Get() != nullptr;
}

} // namespace engine
