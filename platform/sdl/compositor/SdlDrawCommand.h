#pragma once
#include <SDL.h>

#include <cstdint>

namespace platform {

class SdlImage;

// One drawing operation in target pixels (origin top-left), as the frame optimiser and the
// painters see it.
struct SdlDrawCommand {
    enum class Kind : std::uint8_t {
        Fill,      // `dst` in `color`
        Copy,      // `src` of the image into `dst`, same size or scaled
        Transform, // `src` into `box` turned by `angle` degrees about its centre, after `flip`
        Geometry,  // triangles from the list's vertex and index stores
    };
    Kind kind = Kind::Fill;
    // False when the pixels simply replace what is under them (opaque art at full alpha).
    bool blend = true;
    bool linear = true; // sampling of scaled or turned pictures
    bool clipped = false;
    SDL_Color color{255, 255, 255, 255}; // fill colour, or what the picture is multiplied by
    // The picture; valid only while the frame that made the command is being painted.
    SdlImage* image = nullptr;
    std::uint64_t imageId = 0;
    SDL_Rect src{};
    SDL_Rect dst{};
    SDL_FRect box{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    SDL_Rect clip{};
    // Every target pixel the command may change (within the clip and the target).
    SDL_Rect bounds{};

    bool SameSizeCopy() const { return kind == Kind::Copy && src.w == dst.w && src.h == dst.h; }
};

} // namespace platform
