#pragma once
#include <cstdint>

namespace ImageMasking {

// The walk every canvas line uses: one axis per step (a 4-connected staircase, both ends
// visited), stamping every (spacing + 1)-th position starting with the (spacing + 1)-th, so
// strokes keep an even density whatever their direction. 64-bit error terms keep far-apart
// end points well defined.
template <class Stamp> void WalkLine(int x0, int y0, int x1, int y1, int spacing, Stamp&& stamp) {
    const std::int64_t sx = x1 > x0 ? 1 : -1;
    const std::int64_t sy = y1 > y0 ? 1 : -1;
    const std::int64_t dx = x1 > x0 ? std::int64_t(x1) - x0 : std::int64_t(x0) - x1;
    const std::int64_t dy = y1 > y0 ? std::int64_t(y1) - y0 : std::int64_t(y0) - y1;
    std::int64_t err = dx - dy;
    std::int64_t counter = 0;
    std::int64_t x = x0;
    std::int64_t y = y0;
    for (;;) {
        if (++counter > spacing) {
            stamp(static_cast<int>(x), static_cast<int>(y));
            counter = 0;
        }
        if (x == x1 && y == y1) return;
        const std::int64_t e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        } else if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
}

} // namespace ImageMasking
