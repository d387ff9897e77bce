#pragma once
#include <string>

#include "engine/assets/AssetLoader.h"

namespace platform {

// Art files for the engine's Assets: an SVG becomes an external texture of its logical size
// (the renderer rasterises it at the size it is drawn), a PNG or JPEG a readable texture.
// A missing or malformed file logs an error naming it and gives an invalid texture.
class SdlAssetLoader : public engine::AssetLoader {
  public:
    engine::Texture2DPtr LoadTexture(const std::string& path,
                                     const engine::ColourSubstitution& substitution) override;
    // An SVG rasterised here at the asked size with its colour swaps (the same rasteriser the
    // renderer uses); other art is read at its own size and the area cut from that.
    engine::Texture2DPtr LoadReadableTexture(const std::string& path,
                                             const engine::ColourSubstitution& substitution, int width,
                                             int height, Area area) override;

    // The drawing's size from the root element's width and height (or its viewBox); false
    // with a reason when the text is not a usable SVG drawing.
    static bool SvgSize(const std::string& text, int& width, int& height, std::string& reason);
};

} // namespace platform
