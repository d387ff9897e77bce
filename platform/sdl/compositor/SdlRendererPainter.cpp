/*
 * Replays a draw list through SDL's renderer, command by command in list order, so later commands
 * land on top. For each one that meets the region, the painting loop sets the renderer's clip and
 * then hands over to the drawing step, which relies on that clip and never sets one itself. Blend,
 * colour and scale settings live on the renderer or the texture and outlast a call, so each
 * command sets the ones it depends on.
 */
#include "platform/sdl/compositor/SdlRendererPainter.h"

#include <algorithm>

#include "platform/sdl/compositor/SdlDrawList.h"
#include "platform/sdl/compositor/SdlImage.h"

namespace platform {

namespace {
bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
    return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE;
}

// SDL reads a texture's scale mode when the queued copy runs, not when it is queued: a
// change must not reach copies already waiting.
void SetScaleMode(SDL_Renderer* r, SDL_Texture* t, bool linear) {
    const SDL_ScaleMode want = linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode now = SDL_ScaleModeLinear;
    // Skipping an unchanged mode saves the flush. If the query fails, the mode is set anyway.
    if (SDL_GetTextureScaleMode(t, &now) == 0 && now == want) return;
    SDL_RenderFlush(r);
    SDL_SetTextureScaleMode(t, want);
}
} // namespace

void SdlRendererPainter::Draw(SDL_Renderer* r, const SdlDrawList& list, const SdlDrawCommand& c) {
    SDL_Texture* t = c.image ? c.image->Texture(r) : nullptr;
    // Fills have no use for a texture and geometry can be drawn in vertex colours alone; the other
    // kinds have nothing to draw without one.
    if (c.kind != SdlDrawCommand::Kind::Fill && c.kind != SdlDrawCommand::Kind::Geometry && !t) return;
    switch (c.kind) {
    case SdlDrawCommand::Kind::Fill:
        SDL_SetRenderDrawBlendMode(r, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRect(r, &c.dst);
        return;
    case SdlDrawCommand::Kind::Copy:
    case SdlDrawCommand::Kind::Transform:
        SetScaleMode(r, t, c.linear);
        SDL_SetTextureBlendMode(t, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(t, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(t, c.color.a);
        if (c.kind == SdlDrawCommand::Kind::Copy)
            SDL_RenderCopy(r, t, &c.src, &c.dst);
        else
            SDL_RenderCopyExF(r, t, &c.src, &c.box, c.angle, nullptr, c.flip);
        return;
    case SdlDrawCommand::Kind::Geometry:
        if (t) {
            SetScaleMode(r, t, c.linear);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            // The vertices carry their own colours, so a tint left on the texture by an earlier
            // copy must be cleared or it would multiply in.
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
        }
        SDL_RenderGeometry(r, t, list.Vertices().data() + c.firstVertex, int(c.vertexCount),
                           list.Indices().data() + c.firstIndex, int(c.indexCount));
        return;
    }
}

void SdlRendererPainter::Paint(const SdlDrawList& list, const SDL_Rect& region) {
    for (const SdlDrawCommand& c : list.Commands()) {
        SDL_Rect area;
        // The overlap only decides whether the command is drawn. The clip is the region cut by the
        // command's own clip, and the command itself is passed on whole.
        if (!Intersect(c.bounds, region, area)) continue;
        SDL_Rect clip = region;
        if (c.clipped && !Intersect(c.clip, region, clip)) continue;
        SDL_RenderSetClipRect(renderer, &clip);
        Draw(renderer, list, c);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

} // namespace platform
