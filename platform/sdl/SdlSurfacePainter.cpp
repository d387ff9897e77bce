/*
 * Paints a draw list straight into the pixels of an SDL surface and hands to the SDL renderer only
 * what it cannot do itself. Commands run in list order, each cut to the region and its own clip.
 * Since the two ways of drawing share one picture, queued renderer work is flushed before the next
 * direct write, so later commands still land on top.
 */
#include "platform/sdl/SdlSurfacePainter.h"

#include "platform/sdl/SdlDrawList.h"
#include "platform/sdl/SdlImage.h"
#include "platform/sdl/SdlPixelOps.h"
#include "platform/sdl/SdlRendererPainter.h"

namespace platform {

// Both formats take 32 bits a pixel. The pitch must divide by 4 because Paint passes the row
// stride on in pixels, not bytes.
bool SdlSurfacePainter::CanPaint(const SDL_Surface* s) {
    return s &&
           (s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888) &&
           s->pitch % 4 == 0;
}

void SdlSurfacePainter::Paint(const SdlDrawList& list, const SDL_Rect& region) {
    // SDL queues its own drawing: what it has queued must land before we write pixels.
    SDL_RenderFlush(renderer);
    // Remembers whether a lock was taken here, so the end unlocks only then.
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    const SdlPixelOps::Target target{static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4,
                                     surface->w, surface->h};
    bool queued = false;
    for (const SdlDrawCommand& c : list.Commands()) {
        SDL_Rect area;
        if (SDL_IntersectRect(&c.bounds, &region, &area) != SDL_TRUE) continue;
        if (c.clipped && SDL_IntersectRect(&c.clip, &area, &area) != SDL_TRUE) continue;
        // Geometry goes to the renderer even with readable pixels; a Copy or Transform does so
        // only when its image has none.
        const bool direct = c.kind == SdlDrawCommand::Kind::Fill ||
                            (c.image && c.image->Pixels() && c.kind != SdlDrawCommand::Kind::Geometry);
        if (!direct) {
            SDL_Rect clip = region;
            // The result needs no check: the clip already met a part of this region above.
            if (c.clipped) SDL_IntersectRect(&c.clip, &region, &clip);
            SDL_RenderSetClipRect(renderer, &clip);
            SdlRendererPainter::Draw(renderer, list, c);
            queued = true;
            continue;
        }
        if (queued) {
            SDL_RenderFlush(renderer);
            queued = false;
        }
        switch (c.kind) {
        case SdlDrawCommand::Kind::Fill:
            SdlPixelOps::Fill(target, area, c.color, c.blend);
            break;
        case SdlDrawCommand::Kind::Copy:
            // The source start moves with the cut: with src.x 10, dst.x 100 and area.x 120,
            // reading starts at column 30.
            if (c.SameSizeCopy())
                SdlPixelOps::Copy(target, area, *c.image, c.src.x + area.x - c.dst.x,
                                  c.src.y + area.y - c.dst.y, c.color, c.blend);
            else
                SdlPixelOps::Transform(target, area, *c.image, c.src,
                                       {float(c.dst.x), float(c.dst.y), float(c.dst.w), float(c.dst.h)}, 0,
                                       SDL_FLIP_NONE, c.color, c.linear);
            break;
        case SdlDrawCommand::Kind::Transform:
            SdlPixelOps::Transform(target, area, *c.image, c.src, c.box, c.angle, c.flip, c.color, c.linear);
            break;
        // Not reached, as geometry is never direct.
        case SdlDrawCommand::Kind::Geometry:
            break;
        }
    }
    if (queued) SDL_RenderFlush(renderer);
    SDL_RenderSetClipRect(renderer, nullptr);
    if (locked) SDL_UnlockSurface(surface);
}

} // namespace platform
