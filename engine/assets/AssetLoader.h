#pragma once
#include <string>

#include "engine/assets/ColourSubstitution.h"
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
};

} // namespace engine
