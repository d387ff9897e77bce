#pragma once
#include <functional>
#include <string>

#include "engine/object/Ref.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAwaiter.h"

namespace engine {

// A handle to a sequence (see SequenceTween), made by `Tweens::Sequence(owner)`:
//
//   Tweens::Sequence(this)
//       .Append(Tweens::Move(tool, home, 0.5f))
//       .Join(Tweens::Scale(tool, 1, 0.5f))      // together with the move
//       .AppendInterval(0.2f)
//       .AppendCallback([this] { PlaySparkle(); })
//       .OnComplete([this] { Next(); });
//
// Make the tweens as they are appended: a tween that has already been stepped runs on its own.
// Like a Tween handle it is safe to keep, inert once the sequence has ended, and awaitable.
class TweenSequence {
  public:
    TweenSequence() = default;
    explicit TweenSequence(SequenceTween* sequence) : ref(sequence) {}

    // The tween as the next step.
    TweenSequence& Append(const Tween& tween);
    // The tween together with the previous step.
    TweenSequence& Join(const Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> call);
    TweenSequence& SetId(int id);
    TweenSequence& SetId(std::string id);
    TweenSequence& OnComplete(std::function<void()> action);

    // Stops the sequence and its tweens; with `complete` every step left runs to its end at
    // once (calls included) and the completion action runs.
    void Kill(bool complete = false) const;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    TweenAwaiter operator co_await() const { return TweenAwaiter(Ref<TweenInstance>(ref)); }

  private:
    SequenceTween* Get() const;
    TweenSequence& Add(TweenInstance* tween, bool withPrevious);

    Ref<SequenceTween> ref;
};

} // namespace engine
