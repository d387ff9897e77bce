/*
 * Turns pixel data into pictures that hold ARGB8888 pixels on the CPU, a texture, or both.
 * Creation and updates both pass through Analyse(), which reads the surface, so a surface may only
 * be freed after it has run. Whether `surface` is still held decides what later calls can do: with
 * it, textures, premultiplied pixels and halved copies can be made on demand; without it, the
 * existing texture is all there is.
 */
#include "platform/sdl/SdlImage.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
std::uint64_t NextId() {
    static std::uint64_t next = 0;
    return ++next;
}

// Consumes `s`: a surface already in the right format comes back as it is, and one in another
// format is freed even when the conversion fails and null is returned. Callers must go on with the
// returned pointer only.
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
        // The rows are flipped here: with h = 3, output row 0 reads input row 2. The input has no
        // padding between rows, while the surface's rows are stepped by its pitch, which may
        // exceed w * 4.
        const std::uint8_t* in = rgba + std::size_t(h - 1 - y) * std::size_t(w) * 4;
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                                     std::size_t(y) * std::size_t(s->pitch));
        // Shifts build each pixel by value, so the result does not depend on byte order: the bytes
        // 10 20 30 ff (hex) become 0xff102030.
        for (int x = 0; x < w; ++x, in += 4)
            out[x] = (std::uint32_t(in[3]) << 24) | (std::uint32_t(in[0]) << 16) |
                     (std::uint32_t(in[1]) << 8) | in[2];
    }
}
} // namespace

// A null renderer or a failed query counts as no, which sends the pixels to a texture.
bool SdlImage::KeepsPixels(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

std::unique_ptr<SdlImage> SdlImage::FromSurface(SDL_Renderer* renderer, SDL_Surface* s, bool keepPixels) {
    s = ToArgb(s);
    if (!s) return nullptr;
    std::unique_ptr<SdlImage> image(new SdlImage);
    image->surface = s;
    image->width = s->w;
    image->height = s->h;
    image->id = NextId();
    image->Analyse();
    if (!keepPixels) {
        // Leaving here destroys the half-made image, and its destructor frees the surface, so the
        // caller has nothing to clean up on failure.
        if (!image->Upload(renderer)) return nullptr;
        SDL_FreeSurface(image->surface);
        image->surface = nullptr;
    }
    return image;
}

std::unique_ptr<SdlImage> SdlImage::FromEngineRows(SDL_Renderer* renderer, int w, int h,
                                                   const std::uint8_t* rgba, bool keepPixels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    CopyEngineRows(rgba, s);
    return FromSurface(renderer, s, keepPixels);
}

SdlImage::~SdlImage() {
    if (texture) SDL_DestroyTexture(texture);
    if (surface) SDL_FreeSurface(surface);
}

// `rgba` must hold width * height * 4 bytes. A picture without kept pixels gets a temporary
// surface, because both the analysis and the texture update need ARGB rows to read from.
bool SdlImage::UpdateFromEngineRows(const std::uint8_t* rgba) {
    SDL_Surface* s =
        surface ? surface : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    CopyEngineRows(rgba, s);
    SDL_Surface* kept = surface;
    surface = s;
    Analyse();
    // The cached copy was made from the old pixels; emptying it makes the next Premultiplied()
    // build it again.
    premultiplied.clear();
    bool ok = !texture || SDL_UpdateTexture(texture, nullptr, s->pixels, s->pitch) == 0;
    if (!kept) {
        SDL_FreeSurface(s);
        surface = nullptr;
    }
    // The id changes even when the texture update failed, since the spans and flags already
    // describe the new pixels.
    id = NextId();
    return ok;
}

// One pass gathers all the facts. ANDing the pixels together leaves 0xff in the top byte only if
// every alpha is 0xff. A picture with no pixels is neither opaque nor solid.
void SdlImage::Analyse() {
    spans.assign(std::size_t(height) * 2, 0);
    std::uint32_t all = 0xffffffffu, first = 0;
    bool same = true;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface->pixels) + std::size_t(y) * std::size_t(surface->pitch));
        if (y == 0 && width > 0) first = row[0];
        int lo = width, hi = 0;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            all &= p;
            // The whole word is compared, alpha included, so one colour at two different alphas is
            // not solid.
            same = same && p == first;
            if (p >> 24) {
                if (x < lo) lo = x;
                hi = x + 1;
            }
        }
        // With alpha in columns 1 and 3 only, the row stores 1 and 4; the gap at column 2 stays
        // inside the span. An empty row still has lo = width and hi = 0 here, and is stored as 0,
        // 0.
        spans[std::size_t(y) * 2] = std::uint32_t(lo < hi ? lo : 0);
        spans[std::size_t(y) * 2 + 1] = std::uint32_t(lo < hi ? hi : 0);
    }
    opaque = width > 0 && height > 0 && (all >> 24) == 0xff;
    solid = width > 0 && height > 0 && same;
    solidColor = {Uint8(first >> 16), Uint8(first >> 8), Uint8(first), Uint8(first >> 24)};
}

const std::uint32_t* SdlImage::Premultiplied() const {
    if (!surface) return nullptr;
    if (premultiplied.empty() && width > 0 && height > 0) {
        premultiplied.resize(std::size_t(width) * std::size_t(height));
        for (int y = 0; y < height; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                       std::size_t(y) * std::size_t(surface->pitch));
            // The output is packed at `width` pixels a row, without the surface's pitch, and
            // Halved() indexes it that way.
            std::uint32_t* out = premultiplied.data() + std::size_t(y) * std::size_t(width);
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = row[x], a = p >> 24;
                // Adding 127 rounds to the nearest value: colour 200 at alpha 128 gives (25600 +
                // 127) / 255 = 100.
                auto times = [a](std::uint32_t c) { return (c * a + 127) / 255; };
                out[x] = a == 255 ? p
                                  : (a << 24) | (times((p >> 16) & 0xff) << 16) |
                                        (times((p >> 8) & 0xff) << 8) | times(p & 0xff);
            }
        }
    }
    return premultiplied.data();
}

// Averages premultiplied pixels, so the colour stored in fully transparent ones cannot bleed into
// the edges of the drawing.
std::unique_ptr<SdlImage> SdlImage::Halved() const {
    const std::uint32_t* pm = Premultiplied();
    if (!pm) return nullptr;
    const int w = std::max(1, (width + 1) / 2), h = std::max(1, (height + 1) / 2);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* r0 = pm + std::size_t(std::min(2 * y, height - 1)) * std::size_t(width);
        const std::uint32_t* r1 = pm + std::size_t(std::min(2 * y + 1, height - 1)) * std::size_t(width);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                                     std::size_t(y) * std::size_t(s->pitch));
        for (int x = 0; x < w; ++x) {
            // An odd size repeats its last column or row: at width 5 the result is 3 wide, and its
            // last pixel reads column 4 twice.
            const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
            const std::uint32_t q[4] = {r0[x0], r0[x1], r1[x0], r1[x1]};
            std::uint32_t c[4] = {0, 0, 0, 0}; // a, r, g, b
            for (std::uint32_t p : q)
                for (int k = 0; k < 4; ++k)
                    c[k] += (p >> (24 - 8 * k)) & 0xff;
            // One opaque red pixel among three transparent ones sums to alpha 255 and red 255. The
            // alpha becomes 257 / 4 = 64, and the red (255 * 255 + 127) / 255 = 255, so it stays
            // full red at a quarter cover. A nonzero `a` also means c[0] is not zero in the
            // division below.
            const std::uint32_t a = (c[0] + 2) / 4;
            std::uint32_t value = 0;
            if (a > 0) {
                // Back to straight alpha: the average colour is divided by the average cover.
                value = a << 24;
                for (int k = 1; k < 4; ++k)
                    value |= std::min<std::uint32_t>(255, (c[k] * 255 + c[0] / 2) / c[0]) << (24 - 8 * k);
            }
            out[x] = value;
        }
    }
    auto image = FromSurface(nullptr, s, true);
    // Fills the premultiplied cache now, so the first use of the smaller picture does not have to.
    if (image) image->Premultiplied();
    return image;
}

// Must be called with no texture held, as the pointer is overwritten. On failure `texture` is null
// again and the surface is untouched.
bool SdlImage::Upload(SDL_Renderer* renderer) {
    if (!surface) return false;
    // A texture in the pixels' own format, so later updates can pass them as they are.
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return false;
    if (SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
        return false;
    }
    textureOwner = renderer;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The scale mode reaches the texture only here, so SetScaleMode() has no effect on one that
    // already exists.
    SDL_SetTextureScaleMode(texture, scaleMode);
    return true;
}

SDL_Texture* SdlImage::Texture(SDL_Renderer* renderer) {
    if (texture && textureOwner == renderer) return texture;
    if (texture && !surface) return nullptr; // uploaded to another renderer; the pixels are gone
    // Reached with kept pixels or with no texture at all. A texture belonging to another renderer
    // is dropped first, then made again for this one.
    ReleaseTexture();
    return Upload(renderer) ? texture : nullptr;
}

void SdlImage::ReleaseTexture() {
    // Without kept pixels the texture is the only copy of the picture, so it is left alone.
    if (!surface || !texture) return;
    SDL_DestroyTexture(texture);
    texture = nullptr;
    textureOwner = nullptr;
}

} // namespace platform
