#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/tween/TweenInstance.h"

namespace engine {

// Tweens, waits and calls run one step after another; the tweens of one step run together.
// Made by `Tweens::Sequence(owner)` and configured through its `TweenSequence` handle.
//
// Timing is that of a chain of completion actions: a step begins in the tween step in which
// the last tween of the step before completes; its calls run then, and its tweens advance from
// the next frame on, as tweens made in a completion action would. The tweens of the first step
// run from the frame they are made in. A tween of the sequence that ends without completing
// (killed, or its target destroyed) stops the whole sequence, as it would stop a chain; so does
// the end of the owner, the object the sequence is bound to.
class SequenceTween : public TweenInstance {
  public:
    explicit SequenceTween(Object* owner);

    // The tween becomes a step of its own, or joins the last one (`withPrevious`). False for
    // an ended tween, and (with a warning, the tween running on its own) for one that has
    // been stepped already or belongs to a sequence. A tween appended to an ended sequence is
    // killed with it.
    bool Append(TweenInstance& tween, bool withPrevious);
    void AppendCall(std::function<void()> call);
    // A wait of `seconds` of game time, as a step of its own.
    void AppendInterval(float seconds);

    // A tween of this sequence ended (see TweenInstance::End).
    void MemberEnded(bool completed);

  protected:
    void Advance(Object& owner, float dt) override;
    void CompleteNow(Object& owner) override;
    void OnEnd(bool completed) override;

  private:
    struct Part {
        std::vector<Ref<TweenInstance>> tweens;
        std::function<void()> call;
    };
    void Enter(std::size_t index);
    bool PartDone(const Part& part) const;

    std::vector<Part> parts;
    std::size_t current = 0;
    bool begun = false;
    bool completing = false;
};

} // namespace engine
