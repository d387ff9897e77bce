#pragma once
#include "game/audio/SynthConstants.h"

#include <cmath>

namespace game::synth {

// One ringing mode of a struck object (two-pole resonator). A short impulse of height 1 makes
// it ring at amplitude about 1, so modes can be mixed by their audible weights.
class Resonator {
  public:
    Resonator(float hz, float decaySeconds60dB) {
        float w = 2.f * pi * hz / float(sampleRate);
        float r = DecayFactor(decaySeconds60dB);
        gain = std::sin(w);
        c1 = 2.f * r * std::cos(w);
        c2 = -r * r;
    }

    float Process(float x) {
        float y = gain * x + c1 * y1 + c2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }

  private:
    float gain, c1, c2;
    float y1 = 0.f, y2 = 0.f;
};

} // namespace game::synth
