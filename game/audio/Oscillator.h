#pragma once
#include "game/audio/SynthConstants.h"

#include <array>
#include <cstdint>

namespace game::synth {

// One cycle of a sine, with a guard point, built at compile time.
extern const std::array<float, 4097> sineTable;

// Phase-accumulator oscillator with a 32-bit fixed-point phase: it wraps for free and never
// loses precision on long notes. The sine comes from a table and the saw is band-limited with
// polyBLEP, so a whole tune renders in milliseconds without audible aliasing.
class Oscillator {
  public:
    enum class Wave { Sine, Triangle, Saw };

    explicit Oscillator(Wave wave = Wave::Sine, float startPhase = 0.f)
        : wave(wave), phase(ToPhase(startPhase)) {}

    void SetFrequency(float hz) {
        increment = uint32_t(int64_t(double(hz) * (4294967296.0 / double(sampleRate))));
    }

    // One sample; phaseOffset (in cycles) is the phase modulation input for FM voices.
    float Next(float phaseOffset = 0.f) {
        uint32_t p = phase;
        phase += increment;
        switch (wave) {
        case Wave::Sine:
            return SineAt(p + ToPhase(phaseOffset));
        case Wave::Triangle: {
            float x = float(p) * phaseToCycles;
            return x < 0.5f ? 4.f * x - 1.f : 3.f - 4.f * x;
        }
        case Wave::Saw:
            return 2.f * float(p) * phaseToCycles - 1.f -
                   PolyBlep(float(p) * phaseToCycles, float(increment) * phaseToCycles);
        }
        return 0.f;
    }

    // Sine of a phase given in cycles (any real value).
    static float Sine(float cycles) { return SineAt(ToPhase(cycles)); }

  private:
    static constexpr float phaseToCycles = 1.f / 4294967296.f;

    static uint32_t ToPhase(float cycles) { return uint32_t(int64_t(cycles * 4294967296.f)); }

    static float SineAt(uint32_t p) {
        uint32_t i = p >> 20;
        float frac = float(p & 0xFFFFFu) * (1.f / 1048576.f);
        return sineTable[i] + (sineTable[i + 1] - sineTable[i]) * frac;
    }

    static float PolyBlep(float t, float dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.f;
        }
        if (t > 1.f - dt) {
            t = (t - 1.f) / dt;
            return t * t + t + t + 1.f;
        }
        return 0.f;
    }

    Wave wave;
    uint32_t phase;
    uint32_t increment = 0;
};

} // namespace game::synth
