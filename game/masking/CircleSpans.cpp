/*
 * Turns a brush radius into the left and right ends of each pixel row. Rows keeps one table for
 * the last ordinary radius and rebuilds it when the radius changes.
 */
#include "game/masking/CircleSpans.h"

#include <cmath>

namespace ImageMasking {

namespace {

// Largest m with m*m <= v, exact for every 64-bit v that a radius can produce.
std::int64_t IntegerSqrt(std::int64_t v) {
    // The floating-point root is just an estimate; the loops below correct it by whole steps.
    std::int64_t m = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
    while (m > 0 && m * m > v)
        --m;
    while ((m + 1) * (m + 1) <= v)
        ++m;
    return m;
}

} // namespace

CircleSpans::Span CircleSpans::RowSpan(int radius, int dy) {
    const std::int64_t r = radius;
    const int half = static_cast<int>(IntegerSqrt(r * r - std::int64_t(dy) * dy));
    // For radius 5, row 0 runs from -5 to 4, while row 3 runs from -4 to 4.
    return Span{-half, half < radius ? half : radius - 1};
}

const CircleSpans::Span* CircleSpans::Rows(int radius, int dyMin, int dyMax) {
    if (radius > kMaxTableRadius) {
        scratch.resize(std::size_t(dyMax - dyMin + 1));
        for (int dy = dyMin; dy <= dyMax; ++dy)
            scratch[std::size_t(dy - dyMin)] = RowSpan(radius, dy);
        return scratch.data();
    }
    if (radius != tableRadius) {
        tableRadius = radius;
        table.resize(std::size_t(2 * radius));
        for (int dy = -radius; dy < radius; ++dy)
            table[std::size_t(dy + radius)] = RowSpan(radius, dy);
    }
    return table.data() + (dyMin + radius);
}

} // namespace ImageMasking
