#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "engine/tween/Tween.h"

namespace engine {

class Engine;

// Owns and steps every tween once a frame (the engine's tween step), on scaled game time
// or, for tweens set to it, real time. Tweens made during the step (in a completion action)
// wait for the next frame; kills only mark tweens, and finished ones are dropped after the
// step, so no list is changed while it is walked.
class TweenManager {
  public:
    // Forgets every tween and plugs the step into `engine` (done by each new Engine).
    static void Install(Engine& engine);
    static void Step();

    static Tween& Add(std::unique_ptr<Tween> tween);

    // Kills return how many tweens they stopped; `complete` first jumps them to their end
    // values and runs their completion actions.
    static int KillAll(bool complete = false);
    // Every tween on `target`; for a GameObject also those on its components and transform.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(int id, bool complete = false);
    static int Kill(const std::string& id, bool complete = false);
    static bool IsTweening(const Object* target);
    // Running tweens, waiting ones (delay, made this frame) included.
    static std::size_t Count();
};

} // namespace engine
