#pragma once
#include <array>
#include <cstdint>

namespace ImageMasking {

// What a stamp reads from the canvas' settings at the moment it is made.
struct BrushSettings {
    int brushSize = 24;
    // Line stamp spacing; kept apart from brushSize because set-up does not recompute it.
    int brushSizeDiv4 = 6;
    std::array<std::uint8_t, 4> paintColor{0, 0, 0, 0};
    float brushAlphaStrength = 0.01f;
    bool useLockArea = false;
};

} // namespace ImageMasking
