#pragma once
#include <SDL.h>

#include <map>
#include <mutex>
#include <string>

namespace platform {

// Where a drawing has anything in it, as fractions of its size: the girl's eyes fill a small
// part of a full-body canvas, and only that part is worth rasterising. Found once per file
// from a small raster of it (on whichever thread asks first) and kept; the same for every
// colour substitution, which changes colours, never shapes. Thread-safe.
class SdlArtBounds {
  public:
    // Fractions x, y, w, h of the drawing (y from the top) holding every pixel with any alpha,
    // with a margin for the rasteriser's edge smoothing at any size. The whole drawing when
    // it cannot be told.
    static SDL_FRect Of(const std::string& path, const std::string& svgText);
    // The bounds when they have been found already.
    static bool Find(const std::string& path, SDL_FRect& bounds);
    // The pixels of a `width` x `height` raster of the drawing within `bounds` (plus a pixel
    // of margin, whole pixels, starting at even ones so halvings of it stay aligned), cut to
    // `window`. Empty when nothing of the drawing lies in the window.
    static SDL_Rect Pixels(const SDL_FRect& bounds, int width, int height, const SDL_Rect& window);

    // Side of the small raster the bounds are read from.
    static constexpr int kProbeSide = 256;

  private:
    static std::mutex& Mutex();
    static std::map<std::string, SDL_FRect>& Known();
};

} // namespace platform
