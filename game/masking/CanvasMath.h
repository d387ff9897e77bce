#pragma once
#include <cstdint>

namespace ImageMasking {

// Float to int the way the canvas' arithmetic expects (truncation toward zero), made total:
// NaN gives 0 and values beyond the int range saturate instead of being undefined.
int TruncateToInt(float value);

// (val / gridSize) * gridSize with truncating division; every point snaps to 0 when gridSize is 0.
int SnapToGrid(int val, int gridSize);

// One axis of the canvas-pixel to world conversion: boundsSize * (pixel / canvasSize - 0.5),
// in single precision. A canvas without pixels maps everything to 0.
float PixelToWorldAxis(int pixel, int canvasSize, float boundsSize);

// Low 8 bits of trunc((value2 - value1) * amount + value1), in single precision.
std::uint8_t ByteLerp(std::uint8_t value1, std::uint8_t value2, float amount);

// Compares colour only; alpha is ignored. `a` is a colour packed as engine::PackRGBA packs it.
bool IsSameColor(std::uint32_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b);

// The transparent-share value raised every 30th stamp: ((float)sum / (float)byteLength) * 100 * 4,
// where sum is (transparent pixels - other pixels).
float TransparentShareValue(std::int64_t sum, std::int64_t byteLength);

} // namespace ImageMasking
