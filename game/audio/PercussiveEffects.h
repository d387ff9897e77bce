#pragma once
#include "game/audio/StereoBuffer.h"

namespace game::synth {

// Short noises of the interface and the tools: knocks, clicks and air.
class PercussiveEffects {
  public:
    static StereoBuffer Click();
    static StereoBuffer Tick();
    static StereoBuffer Pop();
    static StereoBuffer Thud();
    static StereoBuffer Pluck();
    static StereoBuffer Shutter();
    static StereoBuffer Whoosh();
};

} // namespace game::synth
