#pragma once
#include "engine/time/FrameClock.h"

namespace engine {

// Frame timing of the running engine. `deltaTime` is scaled by `timeScale`; the unscaled
// values are not.
struct Time {
    static float deltaTime() { return FrameClock::Current().deltaTime; }
    static float unscaledDeltaTime() { return FrameClock::Current().unscaledDeltaTime; }
    static float timeScale() { return FrameClock::Current().timeScale; }
    // 0 freezes game time: tweens, game-time waits and animations hold.
    static void SetTimeScale(float scale) { FrameClock::Current().timeScale = scale; }
    static float time() { return FrameClock::Current().time; } // game time since start (scaled)
    static float unscaledTime() { return FrameClock::Current().unscaledTime; } // real time since start
    static float realtimeSinceStartup() { return FrameClock::Current().realtimeSinceStartup; }
    static int frameCount() { return FrameClock::Current().frameCount; }

    // Step used by headless and scripted runs, and the cap for a real frame.
    static constexpr float fixedStep = 1.f / 60.f;
    static constexpr float maximumDeltaTime = 1.f / 3.f;
};

} // namespace engine
