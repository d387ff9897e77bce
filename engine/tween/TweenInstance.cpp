/*
 * Carries the life cycle shared by property tweens and sequences. Step and Kill act only on a
 * running tween; the subclass does its part in Advance or CompleteNow, and End then fixes the
 * final state and notifies the action, the sequence and the listeners in that order.
 */
#include "engine/tween/TweenInstance.h"

#include "engine/object/GameObject.h"
#include "engine/object/Guarded.h"
#include "engine/tween/SequenceTween.h"

namespace engine {

TweenInstance::TweenInstance(Object* target_) : target(target_) {
    if (auto go = dynamic_cast<GameObject*>(target_))
        owner = go;
    else if (auto c = dynamic_cast<Component*>(target_))
        owner = c->gameObject();
    // Set directly because End would call OnEnd, and a virtual call from a base constructor does
    // not reach the subclass.
    if (!target_) state = State::Killed;
}

TweenInstance::~TweenInstance() = default;

bool TweenInstance::IsOn(const Object& other) const {
    return target.Get() == &other || owner.Get() == &other;
}

void TweenInstance::AddEndListener(std::function<void()> listener) {
    // A listener that comes too late runs at once; stored, it would wait for an end that has
    // already passed.
    if (!IsRunning()) {
        if (listener) listener();
        return;
    }
    endListeners.push_back(std::move(listener));
}

void TweenInstance::Step(float dt) {
    if (!IsRunning()) return;
    // A sequence dies with its owner, and its tweens with it, whichever of them steps first.
    if (SequenceTween* s = sequence.Get(); s && !s->TargetAlive()) {
        s->Kill();
        return;
    }
    Object* obj = target.Get();
    if (!obj) { // the target was destroyed: the tween ends without its completion
        End(State::Killed);
        return;
    }
    Advance(*obj, dt);
}

void TweenInstance::Kill(bool complete) {
    if (!IsRunning()) return;
    Object* obj = complete ? target.Get() : nullptr;
    if (!obj) {
        End(State::Killed);
        return;
    }
    CompleteNow(*obj);
}

void TweenInstance::End(State how) {
    if (!IsRunning()) return;
    state = how;
    OnEnd(how == State::Completed);
    if (how == State::Completed && onComplete) Guarded("tween completion", onComplete);
    // Reported after the completion action, so the next part of a sequence begins only once that
    // action has run.
    if (SequenceTween* s = sequence.Get()) s->MemberEnded(how == State::Completed);
    std::vector<std::function<void()>> listeners;
    // Moving the listeners into a local frees what they captured when End returns, even if the
    // tween object lives on.
    listeners.swap(endListeners);
    for (auto& listener : listeners)
        if (listener) Guarded("tween end", listener);
}

} // namespace engine
