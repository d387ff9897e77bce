#pragma once
#include "game/audio/StereoBuffer.h"

namespace game::synth {

// The tuned rewards and signals: sparkles, chimes, the fanfare and the alarm bell.
class TonalEffects {
  public:
    static StereoBuffer Sparkle();
    static StereoBuffer Chime();
    static StereoBuffer Fanfare();
    static StereoBuffer Ring();
};

} // namespace game::synth
