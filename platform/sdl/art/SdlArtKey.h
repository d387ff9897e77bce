#pragma once
#include <SDL.h>

#include <string>
#include <tuple>

namespace platform {

// One raster of a drawing: the file, its colour substitution, the size the whole drawing is
// rasterised at, and the window of that raster asked for (all of it, or the part a large
// drawing shows on screen). What is rasterised is the window's part that holds any of the
// drawing (SdlArtBounds), so the picture may be smaller still.
struct SdlArtKey {
    std::string path, subst;
    int width = 0, height = 0;
    SDL_Rect window{0, 0, 0, 0};

    SdlArtKey() = default;
    SdlArtKey(std::string path, std::string subst, int width, int height)
        : path(std::move(path)), subst(std::move(subst)), width(width),
          height(height), window{0, 0, width, height} {}
    SdlArtKey(std::string path, std::string subst, int width, int height, SDL_Rect window)
        : path(std::move(path)), subst(std::move(subst)), width(width), height(height), window(window) {}

    bool Whole() const { return window.x == 0 && window.y == 0 && window.w == width && window.h == height; }
    // Sorted by drawing, then size: all rasters of one drawing lie together.
    bool operator<(const SdlArtKey& o) const {
        return std::tie(path, subst, width, height, window.x, window.y, window.w, window.h) <
               std::tie(o.path, o.subst, o.width, o.height, o.window.x, o.window.y, o.window.w, o.window.h);
    }
    bool operator==(const SdlArtKey& o) const { return !(*this < o) && !(o < *this); }
    bool operator!=(const SdlArtKey& o) const { return !(*this == o); }
};

} // namespace platform
