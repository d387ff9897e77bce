#pragma once
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace game::activity {

// `co_await Completed(tween)` in a hand-over: goes on when the tween completes, right in the
// tween step that completes it, as its completion action would. A tween that is killed or loses
// its target ends the hand-over there (the sequence stays parked until its behaviour ends it),
// as a chain of completion actions stops; an empty or ended handle goes on at once. It takes
// the tween's completion action for itself.
class Completed {
  public:
    explicit Completed(engine::Tween tween) : tween(tween) {}

    bool await_ready() const { return !tween; }
    void await_suspend(engine::Routine::Handle h) {
        auto done = std::make_shared<bool>(false);
        engine::WakeToken token = engine::ParkUntilWoken(h, [done] { return *done; });
        tween.OnComplete([done, token] {
            *done = true;
            token.Wake();
        });
    }
    void await_resume() const noexcept {}

  private:
    engine::Tween tween;
};

} // namespace game::activity
