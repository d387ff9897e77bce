/*
 * Converts note numbers to frequencies and decay times to per-sample factors.
 */
#include "game/audio/SynthConstants.h"

#include <cmath>

namespace game::synth {

float MidiToHz(float note) {
    return 440.f * std::exp2((note - 69.f) / 12.f);
}

float DecayFactor(float seconds60dB) {
    if (seconds60dB <= 0.f) return 0.f;
    // 60 dB is a factor of 1000, whose natural logarithm is 6.9077553.
    return std::exp(-6.9077553f / (seconds60dB * float(sampleRate)));
}

} // namespace game::synth
