#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/tween/TweenInstance.h"

namespace engine {

// Owns and steps every tween of one engine once a frame (the engine's tween step), on scaled
// game time or, for tweens set to it, real time. Tweens made during the step (in a completion
// action) wait for the next frame; kills only mark tweens, and finished ones are dropped after
// the step, so no list is changed while it is walked.
class TweenManager : public CurrentInstance<TweenManager> {
  public:
    static constexpr const char* kWhat = "Tweens used while no engine runs";

    TweenManager();
    ~TweenManager();

    template <class T> T& Add(std::unique_ptr<T> tween) {
        T& t = *tween;
        added.push_back(std::move(tween));
        return t;
    }
    void Step(float deltaTime, float unscaledDeltaTime);
    // Steps begun so far; a tween released by its sequence waits for the next one.
    std::uint64_t StepIndex() const { return steps; }
    // Made since the last step began, so not stepped yet.
    bool IsWaitingToStart(const TweenInstance& tween) const;

    // Kills return how many tweens they stopped; `complete` first jumps them to their end
    // values and runs their completion actions.
    int KillAll(bool complete = false);
    // Every tween on `target`; for a GameObject also those on its components and transform.
    int Kill(const Object* target, bool complete = false);
    int Kill(int id, bool complete = false);
    int Kill(const std::string& id, bool complete = false);
    bool IsTweening(const Object* target) const;
    // Running tweens, waiting ones (delay, made this frame, later steps of a sequence) included.
    std::size_t Count() const;

  private:
    template <class Match> int KillWhere(Match match, bool complete);

    std::vector<std::unique_ptr<TweenInstance>> running;
    std::vector<std::unique_ptr<TweenInstance>> added; // made since the last step began
    std::uint64_t steps = 0;
    bool stepping = false;
};

} // namespace engine
