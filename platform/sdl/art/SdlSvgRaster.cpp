#include "platform/sdl/art/SdlSvgRaster.h"

#include <SDL_image.h>

#include "platform/sdl/art/SdlSvgSizer.h"

namespace platform {

SDL_Surface* SdlSvgRaster::Rasterise(const std::string& svg, const engine::ColourSubstitution& substitution,
                                     int width, int height, std::string& error) {
    // The image library leaks a little on a drawing cut off before its end, so such text
    // never reaches it.
    const std::size_t open = svg.find("<svg");
    if (open == std::string::npos || svg.find("</svg>", open) == std::string::npos) {
        error = "not a complete SVG drawing";
        return nullptr;
    }
    std::string drawn = substitution.Apply(svg), sized;
    // Without a root we can resize, SDL_image keeps the aspect and the copy scales the rest.
    if (SdlSvgSizer::Stretch(drawn, width, height, sized)) drawn.swap(sized);
    SDL_RWops* rw = SDL_RWFromConstMem(drawn.data(), int(drawn.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) error = IMG_GetError();
    return surface;
}

} // namespace platform
