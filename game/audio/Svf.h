#pragma once
#include "game/audio/SynthConstants.h"

#include <algorithm>
#include <cmath>

namespace game::synth {

// State-variable filter (trapezoidal form). Unlike the biquad it stays well-behaved while its
// cutoff moves every few samples, which the sweeps of the whoosh and the brass need.
// Header-only, so a voice's filter stays in registers while the voice renders.
class Svf {
  public:
    struct Out {
        float low, band, high;
    };

    Svf(float hz, float q) { Set(hz, q); }
    void Set(float hz, float q) {
        hz = std::clamp(hz, 10.f, 0.45f * float(sampleRate));
        g = std::tan(pi * hz / float(sampleRate));
        k = 1.f / std::max(q, 0.05f);
        a1 = 1.f / (1.f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    Out Process(float x) {
        float v3 = x - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.f * v1 - ic1;
        ic2 = 2.f * v2 - ic2;
        return {v2, v1, x - k * v1 - v2};
    }

  private:
    float g = 0.f, k = 1.f, a1 = 0.f, a2 = 0.f, a3 = 0.f;
    float ic1 = 0.f, ic2 = 0.f;
};

} // namespace game::synth
