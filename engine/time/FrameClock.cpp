/*
 * Clamps each real frame step to 0..1/3 s and advances the real and the scaled clocks from it.
 */
#include "engine/time/FrameClock.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

void FrameClock::BeginFrame(float realDeltaTime) {
    const float real = std::clamp(realDeltaTime, 0.f, Time::maximumDeltaTime);
    unscaledDeltaTime = real;
    // A negative timeScale acts as 0, so game time holds instead of running back.
    deltaTime = real * std::max(0.f, timeScale);
    unscaledTime += real;
    realtimeSinceStartup += real;
    time += deltaTime;
    ++frameCount;
}

} // namespace engine
