#pragma once
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenInstance.h"

namespace engine {

// `co_await tween;` in a timed sequence: goes on once the tween has ended (completed, killed
// or its target gone), in the very tween step that ends it, right after its completion
// action, the way a completion action runs. An ended or empty handle goes on at once.
class TweenAwaiter {
  public:
    explicit TweenAwaiter(Ref<TweenInstance> tween) : tween(std::move(tween)) {}

    bool await_ready() const {
        TweenInstance* t = tween.Get();
        return !t || !t->IsRunning();
    }
    void await_suspend(Routine::Handle h) {
        Ref<TweenInstance> watched = tween;
        WakeToken token = ParkUntilWoken(h, [watched] {
            TweenInstance* t = watched.Get();
            return !t || !t->IsRunning();
        });
        if (token) tween->AddEndListener([token] { token.Wake(); });
    }
    void await_resume() const noexcept {}

  private:
    Ref<TweenInstance> tween;
};

} // namespace engine
