#pragma once
#include <SDL.h>

#include <string>

#include "engine/render/ColourSubstitution.h"

namespace platform {

// One SVG drawing rasterised at W x H pixels with its colour substitution. Touches nothing but
// its arguments, so it may run on another thread; the same input always gives the same pixels.
class SdlSvgRaster {
  public:
    // Null with the reason in `error` when the text does not rasterise.
    static SDL_Surface* Rasterise(const std::string& svg, const engine::ColourSubstitution& substitution,
                                  int width, int height, std::string& error);
};

} // namespace platform
