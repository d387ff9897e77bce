#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {

class GameObject;
class SequenceTween;

// One tween the TweenManager owns and steps: a property tween or a sequence of them. It is
// an Object only so that handles to it (Tween, TweenSequence) are slot-and-generation
// references: a handle kept past the tween's end reads as ended instead of dangling.
class TweenInstance : public Object {
  public:
    explicit TweenInstance(Object* target);
    ~TweenInstance() override;
    TweenInstance(const TweenInstance&) = delete;
    TweenInstance& operator=(const TweenInstance&) = delete;

    bool IsRunning() const { return state == State::Running; }
    bool TargetAlive() const { return bool(target); }
    virtual bool UsesUnscaledTime() const { return false; }
    // True for the target itself and, when `other` is a GameObject, for a tween on any of
    // its components.
    bool IsOn(const Object& other) const;
    bool HasId(int value) const { return intId && *intId == value; }
    bool HasId(const std::string& value) const { return stringId && *stringId == value; }

    void SetId(int id) { intId = id; }
    void SetId(std::string id) { stringId = std::move(id); }
    void OnComplete(std::function<void()> action) { onComplete = std::move(action); }
    // Runs once when the tween ends in any way (completed, killed, its target gone), after
    // its completion action; awaiting routines resume from here.
    void AddEndListener(std::function<void()> listener);

    // Steps the tween by `dt` seconds; a tween whose target is gone ends silently.
    void Step(float dt);
    // Stops the tween where it is; with `complete` it jumps to its end and runs its completion
    // action first (once, and only if it has not ended yet).
    void Kill(bool complete = false);

    // Sequence bookkeeping: a tween of a later step is held until its step begins, then waits
    // for the next tween step, as a tween made in a completion action does.
    bool held = false;
    std::uint64_t readyFromStep = 0;
    Ref<SequenceTween> sequence;

  protected:
    enum class State { Running, Completed, Killed };
    virtual void Advance(Object& target, float dt) = 0;
    virtual void CompleteNow(Object& target) = 0;
    // Right after the tween is marked ended, before any action runs (so a kill from inside
    // one is a no-op): a property lands on its end value, a sequence ends its tweens.
    virtual void OnEnd(bool /*completed*/) {}
    // Ends the tween: OnEnd, the completion action (when completed), its sequence, the end
    // listeners.
    void End(State how);
    Object* Target() const { return target.Get(); }

  private:
    Ref<Object> target;
    Ref<GameObject> owner; // the target's object, so a kill by object reaches its components
    std::function<void()> onComplete;
    std::vector<std::function<void()>> endListeners;
    std::optional<int> intId;
    std::optional<std::string> stringId;
    State state = State::Running;
};

} // namespace engine
