#pragma once
#include "platform/sdl/compositor/SdlPainter.h"

namespace platform {

// Paints through SDL's renderer calls: what a GPU renderer does, and the way into a render
// target texture.
class SdlRendererPainter : public SdlPainter {
  public:
    explicit SdlRendererPainter(SDL_Renderer* renderer) : renderer(renderer) {}
    void Paint(const SdlDrawList& list, const SDL_Rect& region) override;
    // SDL's clipped scaled and turned copies and triangles sample differently from unclipped
    // ones; only same-size copies and fills are exact.
    bool ClipsExactly(const SdlDrawCommand& c) const override {
        return c.kind == SdlDrawCommand::Kind::Fill || c.SameSizeCopy();
    }
    // One command with the renderer's clip already set.
    static void Draw(SDL_Renderer* renderer, const SdlDrawList& list, const SdlDrawCommand& c);

  private:
    SDL_Renderer* renderer;
};

} // namespace platform
