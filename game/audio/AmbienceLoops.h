#pragma once
#include "game/audio/StereoBuffer.h"

namespace game::synth {

// The two sounds a tool makes while it works. Both repeat seamlessly: every filter is run
// around the loop and every event that crosses the end continues at the start.
class AmbienceLoops {
  public:
    static StereoBuffer Soap();
    static StereoBuffer Shower();
};

} // namespace game::synth
