/*
 * Turns art files into engine textures along two paths chosen by SdlArtCache::IsSvg. LoadTexture
 * reads an SVG just for its size, through SvgSize, and makes an external texture without pixels of
 * its own; other art is decoded and flipped into the engine's bottom-up rows. LoadReadableTexture
 * gives real pixels for both kinds: it rasterises an SVG, or takes LoadTexture's result, puts the
 * rows top first and lets Cut take the wanted area. Failures end in an invalid texture that
 * carries the path.
 */
#include "platform/sdl/device/SdlAssetLoader.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "platform/sdl/art/SdlArtCache.h"
#include "platform/sdl/art/SdlImageCodec.h"
#include "platform/sdl/art/SdlSvgRaster.h"
#include "platform/sdl/art/SdlSvgSizer.h"
#include "platform/sdl/device/SdlTextFile.h"

namespace platform {
using namespace engine;

namespace {
// The value of attr="..." inside `tag`, or empty.
std::string Attribute(const std::string& tag, const char* attr) {
    // The leading space keeps "width" from matching inside "stroke-width". A newline is the other
    // separator tried; SvgSize has already turned tabs and carriage returns into spaces.
    std::string key = std::string(" ") + attr + "=\"";
    std::size_t p = tag.find(key);
    if (p == std::string::npos) {
        key[0] = '\n';
        p = tag.find(key);
    }
    if (p == std::string::npos) return {};
    p += key.size();
    std::size_t end = tag.find('"', p);
    return end == std::string::npos ? std::string() : tag.substr(p, end - p);
}

// A length such as "600" or "600px"; percentages and other units are not a pixel size.
bool Length(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    // Written as !(v > 0) so that a NaN is refused along with zero and negative numbers.
    if (end == s.c_str() || !(v > 0) || !std::isfinite(v)) return false;
    std::string unit(end);
    // "100%" parses as 100 but leaves "%" behind, so it is refused and SvgSize turns to the
    // viewBox.
    if (!unit.empty() && unit != "px") return false;
    out = v;
    return true;
}
} // namespace

bool SdlAssetLoader::SvgSize(const std::string& text, int& width, int& height, std::string& reason) {
    std::size_t open = text.find("<svg");
    std::size_t close = open == std::string::npos ? open : text.find('>', open);
    if (open == std::string::npos || close == std::string::npos) {
        reason = "no <svg> element";
        return false;
    }
    if (text.find("</svg>", close) == std::string::npos) {
        reason = "the <svg> element is never closed (a cut-off file?)";
        return false;
    }
    std::string tag = text.substr(open, close - open);
    for (char& c : tag)
        if (c == '\t' || c == '\r') c = ' ';
    float w = 0, h = 0;
    // Both lengths must be usable. If either is not, the viewBox replaces the two together, so a
    // width from one source is never paired with a height from the other. Its four numbers are
    // read as x, y, width and height, separated by white space; x and y are read just to get past
    // them.
    if (!Length(Attribute(tag, "width"), w) || !Length(Attribute(tag, "height"), h)) {
        std::istringstream vb(Attribute(tag, "viewBox"));
        float x = 0, y = 0;
        if (!(vb >> x >> y >> w >> h) || !(w > 0) || !(h > 0)) {
            reason = "no width and height or viewBox on the <svg> element";
            return false;
        }
    }
    // Rounded to the nearest pixel but at least 1: a width of 320.5 gives 321, and 0.3 gives 1
    // instead of an empty texture.
    width = std::max(1, int(std::lround(w)));
    height = std::max(1, int(std::lround(h)));
    return true;
}

Texture2DPtr SdlAssetLoader::LoadTexture(const std::string& path, const ColourSubstitution& substitution) {
    if (SdlArtCache::IsSvg(path)) {
        std::string text;
        if (!SdlTextFile::Read(path, text)) {
            Log::Error("art file " + path + " is missing");
            return Texture2D::CreateInvalid(path);
        }
        int w = 0, h = 0;
        std::string reason;
        if (!SvgSize(text, w, h, reason)) {
            Log::Error("art file " + path + " is not a usable SVG drawing: " + reason);
            return Texture2D::CreateInvalid(path);
        }
        auto t = Texture2D::CreateExternal(w, h, path, substitution);
        return t;
    }
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;
    if (!SdlImageCodec::LoadFile(path, w, h, rgba, error)) {
        Log::Error("art file " + path + " cannot be loaded: " + error);
        return Texture2D::CreateInvalid(path);
    }
    // Texture rows run bottom to top.
    std::vector<std::uint8_t> flipped(rgba.size());
    const std::size_t row = std::size_t(w) * 4;
    for (int y = 0; y < h; ++y)
        std::memcpy(flipped.data() + std::size_t(h - 1 - y) * row, rgba.data() + std::size_t(y) * row, row);
    auto t = std::make_shared<Texture2D>(w, h, std::move(flipped));
    t->name = path;
    return t;
}

Texture2DPtr SdlAssetLoader::LoadReadableTexture(const std::string& path,
                                                 const ColourSubstitution& substitution, int width,
                                                 int height, Area area) {
    if (!SdlArtCache::IsSvg(path)) {
        Texture2DPtr t = LoadTexture(path, substitution);
        if (!t || !t->isReadable()) return t;
        const Area a = Clip(area, t->Width(), t->Height());
        // Undoes the flip made by LoadTexture, since Cut is given its rows top first here as well
        // as in the SVG path below.
        std::vector<std::uint8_t> topDown(t->GetRawTextureData().size());
        const std::size_t row = std::size_t(t->Width()) * 4;
        for (int y = 0; y < t->Height(); ++y)
            std::memcpy(topDown.data() + std::size_t(y) * row,
                        t->GetRawTextureData().data() + std::size_t(t->Height() - 1 - y) * row, row);
        auto cut = std::make_shared<Texture2D>(a.width, a.height, Cut(topDown.data(), t->Width(), a));
        cut->name = path;
        return cut;
    }
    std::string drawing, window;
    if (!SdlTextFile::Read(path, drawing)) {
        Log::Error("art file " + path + " is missing");
        return Texture2D::CreateInvalid(path);
    }
    std::string error;
    // Only the area is rasterised, when the root lets it be cut out so.
    const Area wanted = Clip(area, width, height);
    // When Window succeeds, the drawing and the size are both replaced by those of the cut, and
    // the area must then start at 0, 0 or it would be applied twice. For a 1000x800 drawing with a
    // wanted area of 200x100 at 300, 50, just 200x100 pixels are rasterised and all of them kept.
    // When it fails, the whole drawing is rasterised and cut at the end.
    if ((wanted.width < width || wanted.height < height) &&
        SdlSvgSizer::Window(drawing, width, height, wanted.x, wanted.y, wanted.width, wanted.height,
                            window)) {
        drawing.swap(window);
        width = wanted.width;
        height = wanted.height;
        area = {0, 0, width, height};
    }
    SDL_Surface* raw = SdlSvgRaster::Rasterise(drawing, substitution, width, height, error);
    SDL_Surface* rgba = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // The converted surface is a separate copy, so the raw one is freed whether or not the
    // conversion worked.
    if (raw) SDL_FreeSurface(raw);
    if (!rgba) {
        Log::Error("art file " + path + " cannot be rasterised for reading (" +
                   (error.empty() ? std::string(SDL_GetError()) : error) + ")");
        return Texture2D::CreateInvalid(path);
    }
    // RGBA32 is r, g, b, a in memory order, as Texture2D keeps them.
    std::vector<std::uint8_t> topDown(std::size_t(rgba->w) * std::size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be wider than its pixels; the vector has no
    // such padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(topDown.data() + std::size_t(y) * std::size_t(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        std::size_t(y) * std::size_t(rgba->pitch),
                    std::size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    // The width is saved because Cut still needs it as the row length after the surface is freed.
    const int w = rgba->w;
    const Area a = Clip(area, w, rgba->h);
    SDL_FreeSurface(rgba);
    auto t = std::make_shared<Texture2D>(a.width, a.height, Cut(topDown.data(), w, a));
    t->name = path;
    return t;
}

} // namespace platform
