/*
 * Draws all numbers from one global 64-bit state that InitState sets and NextBits advances, so a
 * run repeats only with the same seed and the same order of calls.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
std::uint64_t state = 0x9E3779B97F4A7C15ull;
}

void Random::InitState(std::uint64_t seed) {
    state = seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull;
}

std::uint64_t Random::NextBits() {
    // splitmix64: small, fast and good enough for game play.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Computed in 64 bits because the distance between two ints can exceed an int.
    std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - std::int64_t(minInclusive));
    return int(std::int64_t(minInclusive) + std::int64_t(NextBits() % span));
}

float Random::value() {
    // The top 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable.
    return float(NextBits() >> 40) / float((1ull << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

} // namespace engine
