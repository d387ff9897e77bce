#pragma once
#include <string>

#include "engine/assets/AssetLoader.h"

namespace engine {

// Reads only the size of a drawing (an SVG's root attributes, a PNG's header) and gives an
// external texture of that size, so scenes can be built and laid out without a renderer.
class NullAssetLoader : public AssetLoader {
  public:
    Texture2DPtr LoadTexture(const std::string& path, const ColourSubstitution& substitution) override;

    struct Size {
        int width = 0, height = 0;
        bool ok = false;
        std::string error; // why not, when !ok
    };
    // The logical size of an SVG document's text.
    static Size SvgSize(const std::string& text);
    // The size in a PNG file's first bytes (signature and IHDR).
    static Size PngSize(const std::string& bytes);
};

} // namespace engine
