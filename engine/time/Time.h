#pragma once

namespace engine {

// Frame timing. `deltaTime` is scaled by `timeScale`; the unscaled values are not.
struct Time {
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float timeScale = 1;
    static inline float time = 0;          // game time since start (scaled)
    static inline float unscaledTime = 0;  // real time since start
    static inline float realtimeSinceStartup = 0;
    static inline int frameCount = 0;
    // Step used by headless and scripted runs, and the cap for a real frame.
    static inline float fixedStep = 1.f / 60.f;
    static inline float maximumDeltaTime = 1.f / 3.f;

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0;
        timeScale = 1;
        time = unscaledTime = realtimeSinceStartup = 0;
        frameCount = 0;
    }
};

} // namespace engine
