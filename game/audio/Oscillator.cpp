#include "game/audio/Oscillator.h"

#include <cstddef>

namespace game::synth {

namespace {

// Taylor series on the quarter wave; exact to float precision and usable at compile time,
// so the table needs no start-up work and no initialisation order.
constexpr double ConstexprSin(double x) {
    constexpr double halfPi = 1.57079632679489661923, twoPi = 6.28318530717958647692;
    while (x >= twoPi)
        x -= twoPi;
    if (x > 3 * halfPi)
        x -= twoPi;
    else if (x > halfPi)
        x = 2 * halfPi - x;
    double term = x, sum = x;
    for (int n = 1; n < 12; ++n) {
        term *= -x * x / double((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

constexpr std::array<float, 4097> MakeSineTable() {
    std::array<float, 4097> t{};
    for (int i = 0; i <= 4096; ++i)
        t[std::size_t(i)] = float(ConstexprSin(6.28318530717958647692 * double(i % 4096) / 4096.0));
    return t;
}

} // namespace

constexpr std::array<float, 4097> sineTable = MakeSineTable();

} // namespace game::synth
