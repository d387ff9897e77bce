/*
 * Finds which part of an SVG drawing holds visible pixels and turns that part into pixel
 * rectangles for a raster of a given size. Of draws the SVG small, reads its alpha box and stores
 * the result as fractions under the path; Find only looks up what is stored. Pixels needs no
 * shared state, while the map is reached under one mutex.
 */
#include "platform/sdl/art/SdlArtBounds.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/art/SdlSvgRaster.h"
#include "platform/sdl/device/SdlAssetLoader.h"

namespace platform {

namespace {
constexpr SDL_FRect kWhole{0, 0, 1, 1};

// The alpha box of an ARGB8888 or any 32-bit surface with alpha, in its pixels.
bool AlphaBox(SDL_Surface* s, int& x0, int& y0, int& x1, int& y1) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    x0 = argb->w;
    y0 = argb->h;
    // The right and bottom edges are exclusive. A fully transparent picture leaves x1 at 0, so the
    // caller's x1 > x0 test fails.
    x1 = y1 = 0;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + std::size_t(y) * std::size_t(argb->pitch));
        for (int x = 0; x < argb->w; ++x)
            if (row[x] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x + 1);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y + 1);
            }
    }
    SDL_FreeSurface(argb);
    return true;
}
} // namespace

std::mutex& SdlArtBounds::Mutex() {
    // A local static is built on first use, and the language makes that safe between threads.
    static std::mutex m;
    return m;
}

std::map<std::string, SDL_FRect>& SdlArtBounds::Known() {
    static std::map<std::string, SDL_FRect> known;
    return known;
}

bool SdlArtBounds::Find(const std::string& path, SDL_FRect& bounds) {
    std::lock_guard<std::mutex> lock(Mutex());
    auto it = Known().find(path);
    if (it == Known().end()) return false;
    bounds = it->second;
    return true;
}

SDL_FRect SdlArtBounds::Of(const std::string& path, const std::string& svg) {
    {
        // Held only for the lookup, so other threads are not blocked while the drawing is
        // rasterised.
        std::lock_guard<std::mutex> lock(Mutex());
        auto it = Known().find(path);
        if (it != Known().end()) return it->second;
    }
    // Stays whole, and is stored so, if the size, the raster or the alpha box cannot be had; the
    // path is then not probed again.
    SDL_FRect bounds = kWhole;
    int w = 0, h = 0;
    std::string reason, error;
    if (SdlAssetLoader::SvgSize(svg, w, h, reason)) {
        const double scale = double(kProbeSide) / double(std::max(w, h));
        // Shrinks but never enlarges: 1024x512 is probed at 256x128, 100x50 at its own size.
        const int pw = std::max(1, int(std::lround(w * std::min(1.0, scale)))),
                  ph = std::max(1, int(std::lround(h * std::min(1.0, scale))));
        if (SDL_Surface* probe = SdlSvgRaster::Rasterise(svg, {}, pw, ph, error)) {
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            if (AlphaBox(probe, x0, y0, x1, y1) && x1 > x0 && y1 > y0) {
                // A probe pixel and a half of margin: smoothing that rounds to nothing at the
                // probe's size still shows larger.
                const float mx = 1.5f / float(pw), my = 1.5f / float(ph);
                const float fx0 = std::max(0.f, float(x0) / float(pw) - mx),
                            fy0 = std::max(0.f, float(y0) / float(ph) - my);
                const float fx1 = std::min(1.f, float(x1) / float(pw) + mx),
                            fy1 = std::min(1.f, float(y1) / float(ph) + my);
                // On a 256 wide probe, columns 64 to 128 become about 0.244 to 0.506.
                bounds = {fx0, fy0, fx1 - fx0, fy1 - fy0};
            }
            SDL_FreeSurface(probe);
        }
    }
    std::lock_guard<std::mutex> lock(Mutex());
    // If two threads probed the same path, emplace keeps the first result and both return it.
    return Known().emplace(path, bounds).first->second;
}

SDL_Rect SdlArtBounds::Pixels(const SDL_FRect& b, int width, int height, const SDL_Rect& window) {
    // Rounds outward: 0.25 to 0.75 of a width of 101 gives 24 to 77.
    int x0 = int(std::floor(b.x * float(width))) - 1, y0 = int(std::floor(b.y * float(height))) - 1;
    int x1 = int(std::ceil((b.x + b.w) * float(width))) + 1,
        y1 = int(std::ceil((b.y + b.h) * float(height))) + 1;
    x0 = std::max({x0, window.x, 0});
    y0 = std::max({y0, window.y, 0});
    x1 = std::min({x1, window.x + window.w, width});
    y1 = std::min({y1, window.y + window.h, height});
    // Even corners, so a halving's part starts on a whole pixel of the halved picture.
    x0 -= x0 % 2;
    // The corner moves back, never forward, so a window starting at 31 gives a part starting at
    // 30, one pixel outside it.
    y0 -= y0 % 2;
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace platform
