#pragma once
#include <vector>

#include "platform/sdl/compositor/SdlPainter.h"

namespace platform {

// Paints straight into the software renderer's target surface with our own pixel loops,
// several times faster than SDL's generic blitters for blending, alpha and colour changes,
// scaling and turning, and exact under any clip. Only a picture without kept pixels goes
// through SDL's renderer, which draws on the same surface.
class SdlSurfacePainter : public SdlPainter {
  public:
    // `surface` is what `renderer` draws on.
    SdlSurfacePainter(SDL_Renderer* renderer, SDL_Surface* surface) : renderer(renderer), surface(surface) {}
    // 32-bit pixels with red in bits 16-23 and no other layout.
    static bool CanPaint(const SDL_Surface* surface);

    void Paint(const SdlDrawList& list, const SDL_Rect& region) override;
    // The same for several regions at once, spread over the paint threads.
    void PaintRegions(const SdlDrawList& list, const std::vector<SDL_Rect>& regions);
    bool ClipsExactly(const SdlDrawCommand& c) const override { return !NeedsSdl(c); }
    // Whether a command has to be drawn by SDL (its picture's pixels are not kept).
    static bool NeedsSdl(const SdlDrawCommand& c);

  private:
    SDL_Renderer* renderer;
    SDL_Surface* surface;
};

} // namespace platform
