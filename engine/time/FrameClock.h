#pragma once
#include "engine/core/CurrentInstance.h"

namespace engine {

// The frame timing of one engine (read through `Time`). `deltaTime` is scaled by `timeScale`;
// the unscaled values are not.
class FrameClock : public CurrentInstance<FrameClock> {
  public:
    static constexpr const char* kWhat = "Time read while no engine runs";

    // Starts a frame of `realDeltaTime` seconds, capped at `maximumDeltaTime`.
    void BeginFrame(float realDeltaTime);

    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float time = 0;         // game time since start (scaled)
    float unscaledTime = 0; // real time since start
    float realtimeSinceStartup = 0;
    int frameCount = 0;
};

} // namespace engine
