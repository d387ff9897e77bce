/*
 * Paints a draw list straight into a surface's pixels, falling back on SDL's renderer for commands
 * whose image has no pixels to read. Large areas are split into horizontal bands and shared among
 * the paint pool's threads. One command that needs SDL keeps the whole call on a single thread,
 * where direct writes and SDL's queued drawing are kept in list order by flushing between them. In
 * both cases a command is cut to its bounds, its clip and the region before its pixels are
 * written.
 */
#include "platform/sdl/compositor/SdlSurfacePainter.h"

#include <algorithm>

#include "engine/runtime/JobPool.h"
#include "platform/sdl/compositor/SdlDrawList.h"
#include "platform/sdl/compositor/SdlImage.h"
#include "platform/sdl/compositor/SdlPixelOps.h"
#include "platform/sdl/compositor/SdlRendererPainter.h"
#include "platform/sdl/jobs/SdlPaintPool.h"

namespace platform {

// The pixel loops want 32-bit pixels with red in bits 16-23, which both formats have. The pitch
// must divide by four because it is passed on as a count of pixels.
bool SdlSurfacePainter::CanPaint(const SDL_Surface* s) {
    return s &&
           (s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888) &&
           s->pitch % 4 == 0;
}

namespace {
// Regions smaller than this are painted by one thread: handing out bands would cost more.
constexpr long long kBandedArea = 48 * 1024;
constexpr int kMinBandRows = 24;

// `area` is already cut to the command's bounds and clip, so the loops need no clipping of their
// own.
void PaintDirect(const SdlPixelOps::Target& target, const SdlDrawList& list, const SdlDrawCommand& c,
                 const SDL_Rect& area) {
    switch (c.kind) {
    case SdlDrawCommand::Kind::Fill:
        SdlPixelOps::Fill(target, area, c.color, c.blend);
        break;
    case SdlDrawCommand::Kind::Copy:
        // A cut area must start as far into the image as into the destination: with src.x 10,
        // dst.x 100 and area.x 130, reading starts at 40. A scaled copy instead passes its whole
        // box as a transform without a turn, so cutting the area doesn't shift the sampling.
        if (c.SameSizeCopy())
            SdlPixelOps::Copy(target, area, *c.image, c.src.x + area.x - c.dst.x, c.src.y + area.y - c.dst.y,
                              c.color, c.blend);
        else
            SdlPixelOps::Transform(target, area, *c.image, c.src,
                                   {float(c.dst.x), float(c.dst.y), float(c.dst.w), float(c.dst.h)}, 0,
                                   SDL_FLIP_NONE, c.color, c.linear);
        break;
    case SdlDrawCommand::Kind::Transform:
        SdlPixelOps::Transform(target, area, *c.image, c.src, c.box, c.angle, c.flip, c.color, c.linear);
        break;
    case SdlDrawCommand::Kind::Geometry:
        SdlPixelOps::Triangles(target, area, list.Vertices().data() + c.firstVertex,
                               list.Indices().data() + c.firstIndex, c.indexCount, c.image, c.linear);
        break;
    }
}
} // namespace

// An image without readable pixels can only be drawn through its texture. A command with no image
// never needs SDL.
bool SdlSurfacePainter::NeedsSdl(const SdlDrawCommand& c) {
    return c.image && !c.image->Pixels();
}

void SdlSurfacePainter::Paint(const SdlDrawList& list, const SDL_Rect& region) {
    PaintRegions(list, {region});
}

void SdlSurfacePainter::PaintRegions(const SdlDrawList& list, const std::vector<SDL_Rect>& regions) {
    if (regions.empty()) return;
    // No worker's job starts meanwhile (a frame's paint holds this already; a photo's not).
    const engine::JobPool::PaintScope painting(engine::JobPool::Shared());
    // SDL queues its own drawing: what it has queued must land before we write pixels.
    SDL_RenderFlush(renderer);
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    const SdlPixelOps::Target target{static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4,
                                     surface->w, surface->h};
    bool sdl = false;
    // This looks at the whole list, even at commands that miss every region.
    for (const SdlDrawCommand& c : list.Commands())
        sdl = sdl || NeedsSdl(c);
    SDL_Rect all = regions[0];
    long long pixels = 0;
    for (const SDL_Rect& r : regions) {
        SDL_UnionRect(&all, &r, &all);
        // Overlapping parts count twice, as they are also painted twice.
        pixels += (long long)r.w * r.h;
    }
    SdlPaintPool& pool = SdlPaintPool::Shared();
    // Too few rows means fewer bands: an area 100 rows high gets at most 4, and below 48 rows the
    // result is under 2, which leaves the work to one thread.
    const int bands = std::min(pool.Width() * 2, all.h / kMinBandRows);
    if (!sdl && bands > 1 && pixels >= kBandedArea) {
        // Horizontal bands across every region: no two threads ever write the same row, and
        // regions that overlap are painted one after the other within a band, as alone.
        pool.Run(bands, [&](int b) {
            // Each band's end is worked out exactly as the next one's start, so no row is missed
            // or shared.
            const int y0 = all.y + all.h * b / bands, y1 = all.y + all.h * (b + 1) / bands;
            for (const SDL_Rect& r : regions) {
                const SDL_Rect rows{all.x, y0, all.w, y1 - y0};
                SDL_Rect part;
                if (SDL_IntersectRect(&r, &rows, &part) != SDL_TRUE) continue;
                for (const SdlDrawCommand& c : list.Commands()) {
                    SDL_Rect area;
                    if (SDL_IntersectRect(&c.bounds, &part, &area) != SDL_TRUE) continue;
                    if (c.clipped && SDL_IntersectRect(&c.clip, &area, &area) != SDL_TRUE) continue;
                    PaintDirect(target, list, c, area);
                }
            }
        });
    } else {
        for (const SDL_Rect& region : regions) {
            bool queued = false;
            for (const SdlDrawCommand& c : list.Commands()) {
                SDL_Rect area;
                if (SDL_IntersectRect(&c.bounds, &region, &area) != SDL_TRUE) continue;
                if (c.clipped && SDL_IntersectRect(&c.clip, &area, &area) != SDL_TRUE) continue;
                if (NeedsSdl(c)) {
                    // SDL gets the command whole and does the cutting itself, so the clip is built
                    // from the region and the command's clip. It can't be empty here, since `area`
                    // lies inside it.
                    SDL_Rect clip = region;
                    if (c.clipped) SDL_IntersectRect(&c.clip, &region, &clip);
                    SDL_RenderSetClipRect(renderer, &clip);
                    SdlRendererPainter::Draw(renderer, list, c);
                    queued = true;
                    continue;
                }
                if (queued) {
                    // SDL's earlier commands must be in the surface before this one writes over or
                    // blends with them; otherwise they would land on top later. Consecutive SDL
                    // commands share one flush.
                    SDL_RenderFlush(renderer);
                    queued = false;
                }
                PaintDirect(target, list, c, area);
            }
            // The next region may overlap this one and write pixels directly, so nothing may stay
            // queued between regions.
            if (queued) SDL_RenderFlush(renderer);
        }
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    if (locked) SDL_UnlockSurface(surface);
}

} // namespace platform
