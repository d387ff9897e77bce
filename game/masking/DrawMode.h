#pragma once
#include <cstdint>

namespace ImageMasking {

// Scene files store the mode as its number, so the order is fixed.
enum class DrawMode : std::int32_t {
    Default = 0,
    CustomBrush = 1,
    FloodFill = 2,
    Pattern = 3,
    ShapeLines = 4,
    Eraser = 5
};

} // namespace ImageMasking
