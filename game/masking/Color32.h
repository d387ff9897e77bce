#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace ImageMasking {

// A colour as four bytes, the way the canvas stores and paints it.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
    engine::Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

} // namespace ImageMasking
