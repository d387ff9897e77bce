#pragma once

namespace ImageMasking {

// The brush radius and the values derived from it that the stamps and the line spacing use.
struct BrushSizes {
    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 999;

    int brushSize = 24;
    int brushSizeX1 = 48;
    int brushSizeXbrushSize = 576;
    int brushSizeX4 = 2304;
    int brushSizeDiv4 = 6;

    // The clamped sizes that SetBrushSize applies: 0 gives 1 (spacing 0), 5000 gives 999 (spacing 249).
    static BrushSizes For(int newSize);
};

} // namespace ImageMasking
