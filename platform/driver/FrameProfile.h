#pragma once
#include <map>
#include <string>

namespace platform {

// Per-scene cost of whole frames (update and render), for --profile-frames. The frames
// right after a scene load (building the scene, rasterising its art) are counted apart
// from the steady ones.
class FrameProfile {
public:
    static constexpr int kSettleFrames = 3;

    void Add(const std::string& scene, double milliseconds);
    // {"frameTimes": {"scene": {"frames", "meanMs", "worstMs", "worstSteadyMs"}}}
    std::string ToJson() const;

private:
    struct Stats {
        long long frames = 0;
        double total = 0;
        double worst = 0;
        double worstSteady = 0;
    };
    std::map<std::string, Stats> scenes;
    std::string lastScene;
    int framesInScene = 0;
};

} // namespace platform
