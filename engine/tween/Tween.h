#pragma once
#include <functional>
#include <string>

#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenAwaiter.h"

namespace engine {

// A handle to one property tween (see PropertyTween), as the `Tweens` factories return it:
// configure it right away (`Tweens::Move(t, p, 0.5f).SetEase(Ease::Linear).OnComplete(...)`),
// keep it, await it in a timed sequence (`co_await Tweens::Move(...)`), or append it to a
// TweenSequence. It is safe to keep: once the tween has completed or been killed (or its target
// is gone) the handle is inert, every call on it does nothing and it reads as false.
class Tween {
  public:
    Tween() = default;
    explicit Tween(PropertyTween* tween) : ref(tween) {}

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
    // completion action first.
    void Kill(bool complete = false) const;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool UsesUnscaledTime() const;
    float Duration() const; // 0 once inert

    TweenAwaiter operator co_await() const { return TweenAwaiter(Ref<TweenInstance>(ref)); }
    // The tween itself while it runs, else null.
    PropertyTween* Get() const;

  private:
    Ref<PropertyTween> ref;
};

} // namespace engine
