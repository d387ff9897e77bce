/*
 * Turns surfaces and engine pixel rows into pictures that exist in one of two forms. A kept
 * picture holds premultiplied ARGB pixels in `surface` and gets its texture when Texture first
 * asks for one; otherwise Make uploads at once and frees the pixels, leaving the texture as the
 * sole copy. Whether `surface` is null therefore decides what updating, halving and releasing can
 * do. Analyse must run while the pixels are at hand, and each change of content brings a new id,
 * by which frames are compared.
 */
#include "platform/sdl/compositor/SdlImage.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace platform {

namespace {
using u32 = std::uint32_t;

// Pictures are made on the worker threads too.
std::uint64_t NextId() {
    // The first id is 1, which leaves 0 for draw commands that have no picture.
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

// Steps by pitch because a surface row may be longer than its pixels.
u32* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<u32*>(static_cast<std::uint8_t*>(s->pixels) +
                                  std::size_t(y) * std::size_t(s->pitch));
}

// Takes over the surface: the original is freed even when the conversion fails and null comes
// back.
SDL_Surface* ToArgb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return converted;
}

// Engine rows (RGBA bytes, bottom row first) into an ARGB8888 surface of the same size.
void CopyEngineRows(const std::uint8_t* rgba, SDL_Surface* s) {
    const int w = s->w, h = s->h;
    for (int y = 0; y < h; ++y) {
        // Surface row 0 reads the last engine row, which turns the picture upright. The shifts
        // make the bytes 1, 2, 3, 4 into 0x04010203 on either byte order.
        const std::uint8_t* in = rgba + std::size_t(h - 1 - y) * std::size_t(w) * 4;
        u32* out = Row(s, y);
        for (int x = 0; x < w; ++x, in += 4)
            out[x] = (u32(in[3]) << 24) | (u32(in[0]) << 16) | (u32(in[1]) << 8) | in[2];
    }
}

// x * a / 255, rounded, for two 8-bit channels at once (bits 0-7 and 16-23).
inline u32 TimesLanes(u32 lanes, u32 a) {
    // Divides by 255 without a division: 200 * 128 gives 25728, then (25728 + 100) >> 8 = 100. A
    // lane peaks at 65407, so nothing carries into its neighbour.
    u32 v = lanes * a + 0x00800080u;
    return ((v + ((v >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// Must run once on straight pixels, as a second pass would darken them. Red and blue share one
// multiplication and green takes another. Fully transparent pixels become 0 whatever colour they
// held.
void Premultiply(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        u32* row = Row(s, y);
        for (int x = 0; x < s->w; ++x) {
            const u32 p = row[x], a = p >> 24;
            if (a == 255) continue;
            row[x] = a == 0
                         ? 0
                         : (a << 24) | TimesLanes(p & 0x00ff00ffu, a) | (TimesLanes((p >> 8) & 0xff, a) << 8);
        }
    }
}

// Undoes Premultiply as far as rounding allows: 200 at alpha 128 was stored as 100 and comes back
// as 199. Alpha 0 is answered first because it would divide by zero.
u32 Straight(u32 p) {
    const u32 a = p >> 24;
    if (a == 255 || a == 0) return a == 0 ? 0 : p;
    auto back = [a](u32 c) { return std::min<u32>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (back((p >> 16) & 0xff) << 16) | (back((p >> 8) & 0xff) << 8) | back(p & 0xff);
}
} // namespace

bool SdlImage::KeepsPixels(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

std::unique_ptr<SdlImage> SdlImage::Make(SDL_Renderer* renderer, SDL_Surface* s, bool keepPixels,
                                         bool premultiplied) {
    if (!s) return nullptr;
    std::unique_ptr<SdlImage> image(new SdlImage);
    // From here the image owns the surface, so a failed upload frees it through the destructor.
    image->surface = s;
    image->width = s->w;
    image->height = s->h;
    image->id = NextId();
    if (keepPixels) {
        if (!premultiplied) Premultiply(s);
        // Upload reads this flag to know that the pixels need turning back to straight colours.
        image->kept = true;
        image->Analyse();
        return image;
    }
    image->Analyse();
    if (!image->Upload(renderer)) return nullptr;
    SDL_FreeSurface(image->surface);
    image->surface = nullptr;
    return image;
}

std::unique_ptr<SdlImage> SdlImage::FromSurface(SDL_Renderer* renderer, SDL_Surface* s, bool keepPixels) {
    return Make(renderer, ToArgb(s), keepPixels, false);
}

std::unique_ptr<SdlImage> SdlImage::FromPremultiplied(SDL_Renderer* renderer, SDL_Surface* s,
                                                      bool keepPixels) {
    // Refused instead of converted, and freed, because the caller gives the surface up in either
    // case.
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return Make(renderer, s, keepPixels, true);
}

std::unique_ptr<SdlImage> SdlImage::FromEngineRows(SDL_Renderer* renderer, int w, int h,
                                                   const std::uint8_t* rgba, bool keepPixels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    CopyEngineRows(rgba, s);
    return Make(renderer, s, keepPixels, false);
}

SdlImage::~SdlImage() {
    if (texture) SDL_DestroyTexture(texture);
    if (surface) SDL_FreeSurface(surface);
}

bool SdlImage::UpdateFromEngineRows(const std::uint8_t* rgba) {
    // Taken before the pixels change hands, so draw commands made from now on differ from those of
    // the old content.
    id = NextId();
    if (surface) {
        CopyEngineRows(rgba, surface);
        Premultiply(surface);
        Analyse();
        // The old texture shows the old pixels; dropping it makes the next Texture call upload
        // again.
        ReleaseTexture();
        return true;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    CopyEngineRows(rgba, s);
    // Lent to Analyse, which reads `surface`, and taken back before the free below so that the
    // image stays in its texture-only form.
    surface = s;
    Analyse();
    surface = nullptr;
    const bool ok = texture && SDL_UpdateTexture(texture, nullptr, s->pixels, s->pitch) == 0;
    SDL_FreeSurface(s);
    return ok;
}

void SdlImage::Analyse() {
    // Two numbers per row, the first visible pixel and one past the last: visible pixels at 2 and
    // 4 give 2 and 5. A row with none gives 0 and 0.
    spans.assign(std::size_t(height) * 2, 0);
    u32 all = 0xffffffffu, first = 0;
    bool same = true;
    for (int y = 0; y < height; ++y) {
        const u32* row = Row(surface, y);
        if (y == 0 && width > 0) first = row[0];
        int lo = width, hi = 0;
        for (int x = 0; x < width; ++x) {
            const u32 p = row[x];
            // The AND of all pixels keeps alpha 255 only if every pixel has it.
            all &= p;
            same = same && p == first;
            if (p >> 24) {
                if (x < lo) lo = x;
                hi = x + 1;
            }
        }
        spans[std::size_t(y) * 2] = u32(lo < hi ? lo : 0);
        spans[std::size_t(y) * 2 + 1] = u32(lo < hi ? hi : 0);
    }
    opaque = width > 0 && height > 0 && (all >> 24) == 0xff;
    solid = width > 0 && height > 0 && same;
    // Straight or premultiplied, the same colour comes back for a solid picture.
    const u32 s = Straight(first);
    solidColor = {Uint8(s >> 16), Uint8(s >> 8), Uint8(s), Uint8(s >> 24)};
}

// The size in `p` is ignored in favour of the image's own; its position and the full size decide
// whether this is a part.
void SdlImage::SetPart(int fw, int fh, const SDL_Rect& p) {
    isPart = !(p.x == 0 && p.y == 0 && fw == width && fh == height);
    fullWidth = fw;
    fullHeight = fh;
    part = {p.x, p.y, width, height};
}

std::unique_ptr<SdlImage> SdlImage::Halved() const {
    if (!surface) return nullptr;
    const int w = std::max(1, (width + 1) / 2), h = std::max(1, (height + 1) / 2);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y) {
        // At an odd size the last row or column is read twice: width 5 becomes 3, and the last
        // output pixel averages column 4 with itself.
        const u32* r0 = Row(surface, std::min(2 * y, height - 1));
        const u32* r1 = Row(surface, std::min(2 * y + 1, height - 1));
        u32* out = Row(s, y);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
            const u32 q[4] = {r0[x0], r0[x1], r1[x0], r1[x1]};
            u32 value = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // Starting at 2 rounds to nearest: 255, 255, 0, 0 gives 512 / 4 = 128. Averaging
                // premultiplied pixels keeps transparent ones from tinting the edges.
                u32 sum = 2;
                for (u32 p : q)
                    sum += (p >> shift) & 0xff;
                value |= (sum / 4) << shift;
            }
            out[x] = value;
        }
    }
    // No renderer is needed, as a kept picture uploads later, on demand.
    std::unique_ptr<SdlImage> half = Make(nullptr, s, true, true);
    // Parts start on even pixels, so the halving covers the halved whole from part.x / 2.
    if (half && isPart)
        half->SetPart(std::max(1, (fullWidth + 1) / 2), std::max(1, (fullHeight + 1) / 2),
                      {part.x / 2, part.y / 2, w, h});
    return half;
}

bool SdlImage::Upload(SDL_Renderer* renderer) {
    if (!surface) return false;
    // A texture in the pixels' own format, so later updates can pass them as they are.
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return false;
    bool ok;
    if (kept) {
        // SDL blends straight colours: kept pixels are turned back for the texture.
        std::vector<u32> rows(std::size_t(width) * std::size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                rows[std::size_t(y) * std::size_t(width) + std::size_t(x)] = Straight(Row(surface, y)[x]);
        ok = SDL_UpdateTexture(texture, nullptr, rows.data(), width * 4) == 0;
    } else {
        ok = SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) == 0;
    }
    if (!ok) {
        SDL_DestroyTexture(texture);
        // Cleared so that the destructor doesn't destroy it again and a later call can retry.
        texture = nullptr;
        return false;
    }
    textureOwner = renderer;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return true;
}

// Returns the cached texture for the same renderer; with kept pixels, another renderer gets a new
// upload in place of the old texture.
SDL_Texture* SdlImage::Texture(SDL_Renderer* renderer) {
    if (texture && textureOwner == renderer) return texture;
    if (texture && !surface) return nullptr; // uploaded to another renderer; the pixels are gone
    ReleaseTexture();
    return Upload(renderer) ? texture : nullptr;
}

void SdlImage::ReleaseTexture() {
    // Without kept pixels the texture is the only copy, so it stays.
    if (!surface || !texture) return;
    SDL_DestroyTexture(texture);
    texture = nullptr;
    textureOwner = nullptr;
}

} // namespace platform
