#pragma once
#include <cstdint>

namespace game::synth {

// A small seeded generator so every clip comes out bit-identical on every run and platform;
// std::rand and the <random> distributions give no such promise.
class Noise {
  public:
    explicit Noise(uint32_t seed);

    uint32_t NextBits() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // White noise in -1..1.
    float Next() { return float(NextBits() >> 8) * (2.f / 16777216.f) - 1.f; }
    float Uniform(float lo, float hi);
    // Integer in 0..n-1 (0 when n <= 0).
    int Below(int n);

  private:
    uint32_t state;
};

} // namespace game::synth
