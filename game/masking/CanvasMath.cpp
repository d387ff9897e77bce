/*
 * Holds the canvas' stateless number helpers: conversion, snapping, blending, colour comparison
 * and the transparency measure. Zero or negative sizes yield 0 instead of a division by zero.
 */
#include "game/masking/CanvasMath.h"

#include <cmath>
#include <limits>

namespace ImageMasking {

int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is exactly representable; anything at or above it saturates.
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int SnapToGrid(int val, int gridSize) {
    if (gridSize == 0) return 0;
    // 64-bit so that INT_MIN / -1 cannot trap.
    const std::int64_t g = gridSize;
    // Division truncates toward zero, so with a grid of 5 both 4 and -4 snap to 0, and -7 to -5.
    const std::int64_t snapped = (std::int64_t(val) / g) * g;
    return static_cast<int>(snapped);
}

float PixelToWorldAxis(int pixel, int canvasSize, float boundsSize) {
    if (canvasSize <= 0) return 0.0f;
    const float t = static_cast<float>(pixel) / static_cast<float>(canvasSize);
    return boundsSize * (t - 0.5f);
}

std::uint8_t ByteLerp(std::uint8_t value1, std::uint8_t value2, float amount) {
    const float difference = static_cast<float>(int(value2) - int(value1));
    const float value = difference * amount + static_cast<float>(value1);
    // Amounts outside 0 to 1 can wrap: from 0 to 200 with amount 2 gives 400, stored as 144.
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(TruncateToInt(value)) & 0xFFu);
}

bool IsSameColor(std::uint32_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (a & 0xFFu) == r && ((a >> 8) & 0xFFu) == g && ((a >> 16) & 0xFFu) == b;
}

// For 100 pixels, 400 bytes, the result is 100 when all are transparent, 0 at half and -100 at
// none.
float TransparentShareValue(std::int64_t sum, std::int64_t byteLength) {
    if (byteLength <= 0) return 0.0f;
    float value = static_cast<float>(sum) / static_cast<float>(byteLength);
    value = value * 100.0f;
    value = value * 4.0f;
    return value;
}

} // namespace ImageMasking
