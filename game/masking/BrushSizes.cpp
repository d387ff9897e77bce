/*
 * Clamps a brush radius and derives its products and line spacing: 24 gives 48, 576, 2304 and 6.
 */
#include "game/masking/BrushSizes.h"

#include <algorithm>

namespace ImageMasking {

BrushSizes BrushSizes::For(int newSize) {
    const int n = std::clamp(newSize, kMinSize, kMaxSize);
    BrushSizes sizes;
    sizes.brushSize = n;
    sizes.brushSizeX1 = 2 * n;
    sizes.brushSizeXbrushSize = n * n;
    sizes.brushSizeX4 = 4 * n * n;
    sizes.brushSizeDiv4 = n >> 2;
    return sizes;
}

} // namespace ImageMasking
