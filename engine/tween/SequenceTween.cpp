/*
 * Plays a list of parts, each either one call or a group of tweens that run together. Members are
 * not stepped from here: Append holds the tweens of later parts, Enter releases them when their
 * part comes up, and each member's End reports to MemberEnded, which enters the next part once the
 * current one is done. Advance only sets off the first part. A member that ends without completing
 * kills the sequence, and OnEnd then kills the remaining members.
 */
#include "engine/tween/SequenceTween.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/object/Guarded.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
// A wait: a tween that changes nothing.
class NoProperty : public TweenProperty {
  public:
    void Capture(Object&) override {}
    void Apply(Object&, float) override {}
};
} // namespace

SequenceTween::SequenceTween(Object* owner) : TweenInstance(owner) {}

bool SequenceTween::Append(TweenInstance& tween, bool withPrevious) {
    if (!tween.IsRunning()) return false; // one without a target: its factory said so
    if (!IsRunning()) {                   // the sequence is over, and so are its steps
        tween.Kill();
        return false;
    }
    if (tween.sequence || &tween == this) {
        Log::Warning("a tween can belong to one sequence only; it runs on its own");
        return false;
    }
    if (!TweenManager::Current().IsWaitingToStart(tween)) {
        Log::Warning("a tween that has started cannot join a sequence; it runs on its own");
        return false;
    }
    // A part holds either a call or tweens, so a tween that asks to join a call still opens a part
    // of its own.
    if (!withPrevious || parts.empty() || parts.back().call) parts.emplace_back();
    const std::size_t index = parts.size() - 1;
    // Until its part begins, a later tween waits (the first part runs from the start).
    const bool reached = begun && index <= current;
    tween.held = index > 0 && !reached;
    tween.sequence = this;
    parts.back().tweens.emplace_back(&tween);
    return true;
}

void SequenceTween::AppendCall(std::function<void()> call) {
    if (!IsRunning()) return;
    Part part;
    // Enter recognises a call part by its non-empty function, so an empty one is replaced by a
    // call that does nothing.
    part.call = call ? std::move(call) : [] {};
    parts.push_back(std::move(part));
}

void SequenceTween::AppendInterval(float seconds) {
    if (!IsRunning()) return;
    // The property has to exist even for a wait, as a PropertyTween without one starts out killed.
    auto wait = std::make_unique<PropertyTween>(Target(), std::make_unique<NoProperty>(), seconds);
    Append(TweenManager::Current().Add(std::move(wait)), false);
}

bool SequenceTween::PartDone(const Part& part) const {
    for (const Ref<TweenInstance>& t : part.tweens)
        if (TweenInstance* tween = t.Get(); tween && tween->IsRunning()) return false;
    return true;
}

void SequenceTween::Advance(Object&, float) {
    if (begun) return; // the parts move on as their tweens end (MemberEnded)
    begun = true;
    Enter(0);
}

void SequenceTween::Enter(std::size_t index) {
    // Calls and parts with no running tween are passed in the same step; IsRunning is tested each
    // time because a call may kill the sequence.
    for (current = index; IsRunning(); ++current) {
        if (current >= parts.size()) {
            End(State::Completed);
            return;
        }
        Part& part = parts[current];
        if (part.call) {
            Guarded("tween sequence call", part.call);
            continue;
        }
        const std::uint64_t next = TweenManager::Current().StepIndex() + 1;
        for (const Ref<TweenInstance>& t : part.tweens)
            if (TweenInstance* tween = t.Get(); tween && tween->held) {
                tween->held = false;
                tween->readyFromStep = next;
            }
        if (!PartDone(part)) return;
    }
}

void SequenceTween::MemberEnded(bool completed) {
    // While CompleteNow ends the members itself, their reports must not enter further parts as
    // well.
    if (!IsRunning() || completing) return;
    if (!completed || !TargetAlive()) {
        Kill();
        return;
    }
    // Tweens of the first part can finish before the sequence is first stepped; nothing is entered
    // then, and Enter(0) later finds that part done and moves on.
    if (begun && current < parts.size() && PartDone(parts[current])) Enter(current + 1);
}

void SequenceTween::CompleteNow(Object&) {
    completing = true;
    // Parts before current have had their turn, so their calls are not run a second time.
    for (std::size_t i = begun ? current : 0; i < parts.size() && IsRunning(); ++i) {
        Part& part = parts[i];
        if (part.call) {
            Guarded("tween sequence call", part.call);
            continue;
        }
        for (const Ref<TweenInstance>& t : part.tweens)
            if (TweenInstance* tween = t.Get()) {
                tween->held = false;
                tween->Kill(true);
            }
    }
    completing = false;
    begun = true;
    current = parts.size();
    End(State::Completed);
}

void SequenceTween::OnEnd(bool completed) {
    if (completed) return;
    // The sequence is already marked ended here, so the MemberEnded report of each killed tween
    // returns at once.
    for (const Part& part : parts)
        for (const Ref<TweenInstance>& t : part.tweens)
            if (TweenInstance* tween = t.Get()) tween->Kill();
}

} // namespace engine
