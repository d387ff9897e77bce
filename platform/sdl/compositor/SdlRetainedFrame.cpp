/*
 * Brings the video target up to date with a new draw list by painting as little as it can. A
 * target whose pixels can't be written directly is painted whole through the renderer. Otherwise
 * the frame takes one of two ways: straight onto the target, or, when veils cover the scene, into
 * a kept picture that is then blended onto the target. Each picture has a list saying what it
 * shows, and the difference between that list and the new one gives the regions to paint. Lists
 * are swapped after painting, so list and picture must always change together.
 */
#include "platform/sdl/compositor/SdlRetainedFrame.h"

#include <cstring>
#include <utility>

#include "engine/runtime/JobPool.h"
#include "platform/sdl/compositor/SdlDamage.h"
#include "platform/sdl/compositor/SdlPixelOps.h"
#include "platform/sdl/compositor/SdlRendererPainter.h"
#include "platform/sdl/compositor/SdlSurfacePainter.h"
#include "platform/sdl/device/SdlVideo.h"
#include "platform/sdl/jobs/SdlPaintPool.h"

namespace platform {

namespace {
SdlPixelOps::Target TargetOf(SDL_Surface* s) {
    // SDL counts pitch in bytes, the pixel loops in pixels: a 32-bit row of 2560 bytes is 640
    // pixels.
    return {static_cast<std::uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h};
}
} // namespace

SdlRetainedFrame::~SdlRetainedFrame() {
    if (under) SDL_FreeSurface(under);
}

void SdlRetainedFrame::Paint(SdlDrawList& list) {
    // The art and text workers start nothing while the frame paints (see JobPool).
    const engine::JobPool::PaintScope painting(engine::JobPool::Shared());
    SDL_Renderer* r = video.Renderer();
    SDL_Surface* surface = video.SoftwareSurface();
    SDL_SetRenderTarget(r, nullptr);
    paintedUnder = false;
    changed.clear();
    if (!SdlSurfacePainter::CanPaint(surface) || SDL_MUSTLOCK(surface)) {
        SdlRendererPainter(r).Paint(list, {0, 0, list.Width(), list.Height()});
        changed.push_back({0, 0, list.Width(), list.Height()});
        // Nothing painted this way may serve as a start later, so the next frame on a writable
        // surface is painted whole.
        havePrevious = haveUnder = false;
        pixelsPainted = (long long)list.Width() * list.Height();
        regionsPainted = 1;
        std::swap(previous, list);
        return;
    }
    // The lists describe pixels on one surface of one size; on another they say nothing about what
    // is there.
    if (previousTarget != surface || surface->w != list.Width() || surface->h != list.Height())
        havePrevious = haveUnder = false;
    const SdlDrawList::Veil veil = list.FindVeil(havePrevious ? &previous : nullptr);
    // What SDL draws, it draws only on the target itself.
    bool ownPixels = true;
    for (std::size_t k = 0; k < veil.first; ++k)
        ownPixels = ownPixels && !SdlSurfacePainter::NeedsSdl(list.Commands()[k]);
    if (veil.count > 0 && ownPixels)
        PaintUnderVeils(list, veil, surface);
    else
        PaintDirect(list, surface);
    previousTarget = surface;
    havePrevious = true;
    // The caller gets the older commands back in exchange, so it must rebuild its list before the
    // next paint.
    std::swap(previous, list);
}

std::vector<SDL_Rect> SdlRetainedFrame::Changes(const SdlDrawList& before, const SdlDrawList& list,
                                                SDL_Surface* surface) {
    std::vector<SDL_Rect> regions = SdlDamage::Between(before, list);
    SdlDamage::Settle(regions, list, SdlSurfacePainter(video.Renderer(), surface));
    return regions;
}

void SdlRetainedFrame::Prepare() {
    SDL_Surface* target = video.SoftwareSurface();
    if (!target) return;
    SDL_FillRect(target, nullptr, 0);
    if (!under) under = SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (under) SDL_FillRect(under, nullptr, 0);
    // The kept picture has just been cleared and no longer matches its list.
    haveUnder = false;
}

void SdlRetainedFrame::PaintRegions(SDL_Surface* surface, const SdlDrawList& list,
                                    std::vector<SDL_Rect> regions) {
    SdlSurfacePainter(video.Renderer(), surface).PaintRegions(list, regions);
    // Only the target's changes are reported; work on the kept picture reaches the target through
    // the blend, which reports the whole target itself.
    if (surface != under) changed.insert(changed.end(), regions.begin(), regions.end());
    pixelsPainted = SdlDamage::Area(regions);
    regionsPainted = regions.size();
}

void SdlRetainedFrame::PaintChanges(SDL_Surface* surface, const SdlDrawList& before, const SdlDrawList& list,
                                    bool whole) {
    if (whole)
        PaintRegions(surface, list, {{0, 0, list.Width(), list.Height()}});
    else
        PaintRegions(surface, list, Changes(before, list, surface));
}

void SdlRetainedFrame::PaintUnderVeils(SdlDrawList& list, SdlDrawList::Veil veil, SDL_Surface* target) {
    const std::size_t scene = veil.first;
    // Only the commands before the first veil make up the kept picture. Veils and whatever follows
    // them stay out, so a veil that only changes its alpha leaves this list the same.
    scratch.AssignRange(list, 0, scene);
    if (!under || under->w != target->w || under->h != target->h) {
        if (under) SDL_FreeSurface(under);
        under = SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, SDL_PIXELFORMAT_ARGB8888);
        haveUnder = false;
        if (!under) {
            // Without a kept picture the veils are painted as ordinary commands of the list.
            PaintDirect(list, target);
            return;
        }
    }
    const SDL_Rect whole{0, 0, target->w, target->h};
    // The last frame was blended from the kept picture, so the target holds faded pixels and only
    // the kept picture can be carried on from.
    if (haveUnder && shownUnder) {
        PaintChanges(under, underList, scratch, false);
    } else {
        // A fade begins. The kept picture shows an earlier scene (if any), the target the last
        // frame whole: whichever is closer to the scene now is the better start.
        std::vector<SDL_Rect> regions =
            haveUnder ? Changes(underList, scratch, under) : std::vector<SDL_Rect>{whole};
        if (havePrevious) {
            std::vector<SDL_Rect> fromTarget = Changes(previous, scratch, under);
            // The copy is charged as a quarter of the screen. At 1920 x 1080 that is 518400
            // pixels, so if the target leaves 100000 to paint, it is chosen only when the kept
            // picture would need more than 618400.
            if (SdlDamage::Area(fromTarget) + (long long)target->w * target->h / 4 <
                SdlDamage::Area(regions)) {
                // Drawing SDL still has queued must reach the target before its pixels are read.
                SDL_RenderFlush(video.Renderer());
                // Rows are copied one at a time because the two surfaces may have different
                // pitches.
                for (int y = 0; y < target->h; ++y)
                    std::memcpy(static_cast<std::uint8_t*>(under->pixels) +
                                    std::size_t(y) * std::size_t(under->pitch),
                                static_cast<std::uint8_t*>(target->pixels) +
                                    std::size_t(y) * std::size_t(target->pitch),
                                std::size_t(target->w) * 4);
                regions.swap(fromTarget);
            }
        }
        PaintRegions(under, scratch, std::move(regions));
    }
    // From here `underList` matches the kept picture again; the old list is left in `scratch` to
    // be overwritten next time.
    std::swap(underList, scratch);
    haveUnder = true;
    // The first veil blends the kept picture into the target, the others go on top.
    const SdlPixelOps::Target out = TargetOf(target);
    const SdlPixelOps::Target kept = TargetOf(under);
    SdlPaintPool& pool = SdlPaintPool::Shared();
    const int bands = pool.Width() * 2;
    pool.Run(bands, [&](int b) {
        // A band ends where the next begins, even when the height doesn't divide: 10 rows in 4
        // bands split at 0, 2, 5, 7 and 10.
        const int y0 = whole.h * b / bands, y1 = whole.h * (b + 1) / bands;
        const SDL_Rect band{0, y0, whole.w, y1 - y0};
        // Within a band the veils go on in list order. The first replaces every target pixel from
        // the kept picture, so the previous step's fade doesn't build up.
        for (std::size_t k = scene; k < scene + veil.count; ++k) {
            const SDL_Color c = list.Commands()[k].color;
            if (k == scene)
                SdlPixelOps::FillOver(out, band, kept, c);
            else
                SdlPixelOps::Fill(out, band, c, true);
        }
    });
    changed.assign(1, whole);
    // What is drawn over the fade goes on top, each command once and whole.
    overlay.AssignRange(list, scene + veil.count, list.Commands().size());
    if (!overlay.Commands().empty()) {
        SDL_Rect all = overlay.Commands()[0].bounds;
        for (const SdlDrawCommand& c : overlay.Commands())
            SDL_UnionRect(&all, &c.bounds, &all);
        // Going to the painter directly keeps the overlay out of the painted counts, which cover
        // the scene alone.
        SdlSurfacePainter(video.Renderer(), target).Paint(overlay, all);
    }
    shownUnder = true;
    paintedUnder = true;
}

void SdlRetainedFrame::PaintDirect(SdlDrawList& list, SDL_Surface* target) {
    if (!havePrevious) {
        PaintChanges(target, previous, list, true);
    } else {
        std::vector<SDL_Rect> regions = Changes(previous, list, target);
        // After a fade the target differs from the new list nearly everywhere, while the kept
        // picture may differ little. Both are measured and the cheaper start wins, by the same
        // quarter-screen charge as at the start of a fade.
        if (shownUnder && haveUnder) {
            // The fade is over: when it has gone, the kept picture is a better start than the
            // faded frame on the target (its copy costs about a quarter of painting as much).
            std::vector<SDL_Rect> fromKept = Changes(underList, list, target);
            if (SdlDamage::Area(fromKept) + (long long)target->w * target->h / 4 < SdlDamage::Area(regions)) {
                SDL_RenderFlush(video.Renderer());
                for (int y = 0; y < target->h; ++y)
                    std::memcpy(static_cast<std::uint8_t*>(target->pixels) +
                                    std::size_t(y) * std::size_t(target->pitch),
                                static_cast<std::uint8_t*>(under->pixels) +
                                    std::size_t(y) * std::size_t(under->pitch),
                                std::size_t(target->w) * 4);
                regions.swap(fromKept);
                // The copy has replaced every pixel, so the whole target counts as changed, not
                // just the regions painted afterwards.
                changed.assign(1, SDL_Rect{0, 0, target->w, target->h});
            }
        }
        PaintRegions(target, list, std::move(regions));
    }
    // `haveUnder` is left alone: the kept picture still matches its list and can be the start of a
    // later fade.
    shownUnder = false;
}

} // namespace platform
