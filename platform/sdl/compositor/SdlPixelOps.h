#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace platform {

class SdlImage;

// The software painter's pixel loops on a 32-bit target with red in bits 16-23 (ARGB8888 or
// XRGB8888). The target is opaque and stays so: every write sets alpha to 255. Each pixel's
// value depends only on its own position, never on where an area starts, so painting a
// frame in pieces gives the same pixels as painting it whole.
class SdlPixelOps {
  public:
    struct Target {
        std::uint32_t* pixels;
        int pitch; // in pixels
        int width, height;
    };

    // `area` must lie inside the target.
    static void Fill(const Target& t, const SDL_Rect& area, SDL_Color color, bool blend);
    // `under`'s pixels with `color` (alpha below 255) blended over them, into `t`.
    static void FillOver(const Target& t, const SDL_Rect& area, const Target& under, SDL_Color color);
    // `image` pixel (sx, sy) lands on target pixel (area.x, area.y); same size, no scaling.
    static void Copy(const Target& t, const SDL_Rect& area, const SdlImage& image, int sx, int sy,
                     SDL_Color mod, bool blend);
    // `src` of the image shown in `box` turned `angle` degrees clockwise about its centre after
    // `flip`, sampled at pixel centres (bilinear on premultiplied colours, or nearest).
    static void Transform(const Target& t, const SDL_Rect& area, const SdlImage& image, const SDL_Rect& src,
                          const SDL_FRect& box, double angle, SDL_RendererFlip flip, SDL_Color mod,
                          bool linear);
    // Triangles (three indices each) in their vertex colours, times `image` when there is one
    // (texture coordinates 0..1 across it). A pixel whose centre lies on an edge two triangles
    // share belongs to exactly one of them.
    // Chooses the row kernels: the AVX2 ones (where the machine has it, as chosen at start) or
    // the SSE2 ones; true when the wide ones are in use. For checking that both agree.
    static bool UseWideKernels(bool on);

    static void Triangles(const Target& t, const SDL_Rect& area, const SDL_Vertex* vertices,
                          const int* indices, std::size_t indexCount, const SdlImage* image, bool linear);
};

} // namespace platform
