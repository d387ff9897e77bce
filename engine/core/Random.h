#pragma once
#include <cstdint>

namespace engine {

// The game's one source of randomness; seeded by the app (--seed) so a scripted run repeats.
class Random {
  public:
    static void InitState(std::uint64_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    static float Range(float min, float max);
    static float value(); // [0, 1]
    static std::uint64_t NextBits();
};

} // namespace engine
