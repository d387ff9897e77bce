#include "game/audio/Noise.h"

namespace game::synth {

// xorshift has one fixed point, zero, so a zero seed is moved off it.
Noise::Noise(uint32_t seed) : state(seed != 0 ? seed : 0x9E3779B9u) {}

float Noise::Uniform(float lo, float hi) {
    return lo + (hi - lo) * float(NextBits() >> 8) * (1.f / 16777216.f);
}

int Noise::Below(int n) {
    return n > 0 ? int(NextBits() % uint32_t(n)) : 0;
}

} // namespace game::synth
