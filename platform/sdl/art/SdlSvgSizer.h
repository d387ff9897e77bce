#pragma once
#include <string>

namespace platform {

// Rewrites an SVG drawing's root element so the rasteriser draws it at exactly W x H pixels,
// stretched where the aspect differs, which is how the drawing shows on screen; SDL_image on
// its own keeps the aspect and rounds the size.
class SdlSvgSizer {
  public:
    // False (and `out` untouched) when the root cannot be read, or when its viewBox has another
    // aspect than its width and height (a stretch would then not show the same picture).
    static bool Stretch(const std::string& svg, int width, int height, std::string& out);
    // As Stretch, but the W x H raster shows only the `w` x `h` window at (x, y) of the drawing
    // as it would be rasterised at fullWidth x fullHeight: the same pixels as cutting them out of
    // the whole raster, for a fraction of its work.
    static bool Window(const std::string& svg, int fullWidth, int fullHeight, int x, int y, int w, int h,
                       std::string& out);
};

} // namespace platform
