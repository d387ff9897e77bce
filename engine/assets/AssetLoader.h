#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/ColourSubstitution.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Loads art files into textures; the platform provides the real one (SVG and PNG), and
// NullAssetLoader stands in for tests and headless tools.
//
// The texture's width and height are the drawing's logical size in pixels: an SVG's
// width and height attributes (or its viewBox size without them), a PNG's pixel size. Art
// the backend rasterises itself may come back with CreateExternal (no CPU pixels). A file
// that is missing or cannot be read logs an error naming the file and gives
// Texture2D::CreateInvalid, which renderers skip; it never throws.
class AssetLoader {
  public:
    virtual ~AssetLoader() = default;
    // `path` is the full path (Assets has joined it to its root already).
    virtual Texture2DPtr LoadTexture(const std::string& path, const ColourSubstitution& substitution) = 0;

    // A part of the drawing with CPU pixels, for code that reads or paints them: the drawing
    // rasterised at `width` x `height`, of which the `area` (pixels of that size, from the top
    // left, clipped to it; an empty area is the whole) is kept. Without a rasteriser (tests,
    // tools) this default gives an opaque picture of the area's size with a fixed pattern, so
    // the same call always gives the same pixels.
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };
    virtual Texture2DPtr LoadReadableTexture(const std::string& path, const ColourSubstitution& substitution,
                                             int width, int height, Area area);

    // The area clipped to a width x height picture; the whole picture when `area` is empty.
    static Area Clip(Area area, int width, int height);
    // Bottom-up rows of the area cut from top-down RGBA rows of a width x height picture.
    static std::vector<std::uint8_t> Cut(const std::uint8_t* topDownRgba, int width, Area area);
};

} // namespace engine
