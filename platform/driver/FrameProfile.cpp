#include "platform/driver/FrameProfile.h"

#include <algorithm>
#include <cstdio>

#include "platform/driver/StateDump.h"

namespace platform {

void FrameProfile::Add(const std::string& scene, double ms) {
    if (scene != lastScene) {
        lastScene = scene;
        framesInScene = 0;
    }
    ++framesInScene;
    Stats& s = scenes[scene];
    ++s.frames;
    s.total += ms;
    s.worst = std::max(s.worst, ms);
    if (framesInScene > kSettleFrames) s.worstSteady = std::max(s.worstSteady, ms);
}

std::string FrameProfile::ToJson() const {
    std::string out = "{\"frameTimes\": {";
    bool first = true;
    for (auto& [name, s] : scenes) {
        char buf[200];
        std::snprintf(buf, sizeof buf, "{\"frames\": %lld, \"meanMs\": %.3f, \"worstMs\": %.3f, \"worstSteadyMs\": %.3f}",
                      s.frames, s.frames ? s.total / double(s.frames) : 0.0, s.worst, s.worstSteady);
        out += (first ? "" : ", ") + StateDump::Quote(name) + ": " + buf;
        first = false;
    }
    return out + "}}";
}

} // namespace platform
