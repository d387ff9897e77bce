#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenProperty.h"

namespace engine {

class GameObject;

enum class LoopType {
    Restart, // every loop runs start to end again
    Yoyo     // loops alternate end to start and back
};

// One property of one object driven to an end value over a duration. Made by the `Tweens`
// factories and owned by the TweenManager; the reference they return is for configuring
// the tween right away (`Tweens::Move(t, p, 0.5f).SetEase(Ease::Linear).OnComplete(...)`)
// and must not be kept past the current frame; stop tweens later by target or id.
class Tween {
  public:
    Tween(Object* target, std::unique_ptr<TweenProperty> property, float duration);

    Tween& SetEase(EaseFn ease);
    Tween& SetDelay(float seconds);
    // `loops` counts the plays, the first included; -1 repeats forever (never completes).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: runs on real time, so a time scale of 0 does not hold it.
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetId(int id);
    Tween& SetId(std::string id);
    Tween& OnComplete(std::function<void()> action);

    // Stops the tween where it is; with `complete` it jumps to its end value and runs its
    // completion action first (once, and only if it has not completed yet).
    void Kill(bool complete = false);
    // Advances by `dt` seconds; runs the completion action on the step that ends it.
    void Advance(float dt);

    bool IsRunning() const { return state == State::Running; }
    bool UsesUnscaledTime() const { return unscaled; }
    float Duration() const { return duration; }
    bool HasId(int value) const { return intId && *intId == value; }
    bool HasId(const std::string& value) const { return stringId && *stringId == value; }
    // True for the target itself and, when `other` is a GameObject, for a tween on any of
    // its components.
    bool IsOn(const Object& other) const;
    bool TargetAlive() const { return bool(target); }

  private:
    enum class State { Running, Completed, Killed };
    void Start(Object& obj);
    void Finish(Object& obj);
    float EndProgress() const;

    Ref<Object> target;
    Ref<GameObject> owner; // the target's object, so a kill by object reaches its components
    std::unique_ptr<TweenProperty> property;
    std::function<void()> onComplete;
    std::optional<int> intId;
    std::optional<std::string> stringId;
    EaseFn ease = Ease::OutQuad;
    float duration;
    float delay = 0;
    float elapsed = 0; // inside the current loop
    long long loopsDone = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    State state = State::Running;
    bool started = false;
    bool unscaled = false;
};

} // namespace engine
