/*
 * Finds the game's font files, opens them at the sizes asked for and turns lines of text into
 * cached images. The constructor starts the font library and settles one path per weight; after
 * that, measuring and drawing both get their font through Font, which opens each size and weight
 * once. Line keeps finished images by text, size, weight and colour, and a use counter tells it
 * which to drop when the cache is full. When no font can be had, measurements come back as 0 and
 * images as null.
 */
#include "platform/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace platform {
namespace fs = std::filesystem;

namespace {
constexpr std::size_t kMaxCachedLines = 512;

bool Exists(const std::string& p) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}
} // namespace

std::string SdlFonts::FindFont(bool bold, const std::string& fontRoot) {
    const char* weight = bold ? "Bold" : "Regular";
    // Order is preference: Comfortaa in the wanted weight, then Quicksand in that weight, and only
    // then the search below.
    for (const char* family : {"comfortaa/Comfortaa", "quicksand/Quicksand"}) {
        std::string p = fontRoot + "/truetype/" + family + "-" + weight + ".ttf";
        if (Exists(p)) return p;
    }
    // Other layouts of the same packages: any file of either family, preferring the weight.
    std::string fallback;
    std::error_code ec;
    // A missing root sets the error code, which ends the loop at once and returns an empty path.
    for (fs::recursive_directory_iterator it(fontRoot, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (it->path().extension() != ".ttf") continue;
        if (name.rfind("Comfortaa", 0) != 0 && name.rfind("Quicksand", 0) != 0) continue;
        if (name.find(weight) != std::string::npos) return it->path().string();
        if (fallback.empty()) fallback = it->path().string();
    }
    return fallback;
}

SdlFonts::SdlFonts(SDL_Renderer* r, const std::string& fontRoot)
    : renderer(r), keepPixels(SdlImage::KeepsPixels(r)) {
    if (TTF_Init() != 0) {
        engine::Log::Error(std::string("the font library would not start (") + TTF_GetError() +
                           "); no text is drawn");
        return;
    }
    ttfStarted = true;
    regularPath = FindFont(false, fontRoot);
    boldPath = FindFont(true, fontRoot);
    // Each weight stands in for the other, so after these two lines the paths are both set or both
    // empty.
    if (boldPath.empty()) boldPath = regularPath;
    if (regularPath.empty()) regularPath = boldPath;
    if (regularPath.empty())
        engine::Log::Error("no game font found under " + fontRoot +
                           " (install fonts-comfortaa or fonts-quicksand); text is not drawn");
}

SdlFonts::~SdlFonts() {
    // Images and fonts go before TTF_Quit, because a font must not be closed once the library has
    // shut down.
    lines.clear();
    for (auto& [k, f] : fonts)
        if (f) TTF_CloseFont(f);
    if (ttfStarted) TTF_Quit();
}

TTF_Font* SdlFonts::Font(int pixelSize, bool bold) const {
    if (!Available() || pixelSize <= 0) return nullptr;
    pixelSize = std::min(pixelSize, 1000);
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(FontPath(bold).c_str(), pixelSize);
    if (!f) engine::Log::Error("cannot open the font " + FontPath(bold) + ": " + TTF_GetError());
    // A failed open is stored as null too, so it is logged once per size and weight and not tried
    // again.
    fonts[key] = f;
    return f;
}

float SdlFonts::MeasureWidth(const std::string& utf8, int fontSize, bool bold) const {
    TTF_Font* f = Font(fontSize, bold);
    if (!f) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
    return float(w);
}

int SdlFonts::LineSkip(int pixelSize, bool bold) const {
    TTF_Font* f = Font(pixelSize, bold);
    return f ? TTF_FontLineSkip(f) : 0;
}

SdlImage* SdlFonts::Line(const std::string& utf8, int pixelSize, bool bold, SDL_Color colour) {
    if (utf8.empty()) return nullptr;
    TTF_Font* f = Font(pixelSize, bold);
    if (!f) return nullptr;
    // Alpha is left out of the key because the text is rendered opaque; 255, 128, 0 packs to
    // 0xFF8000.
    const std::uint32_t rgb = (std::uint32_t(colour.r) << 16) | (std::uint32_t(colour.g) << 8) | colour.b;
    auto key = std::make_tuple(utf8, pixelSize, bold, rgb);
    auto it = lines.find(key);
    if (it == lines.end()) {
        // Rendered in its colour, so drawing it needs no colour change per pixel.
        SDL_Surface* s =
            TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255});
        if (!s) return nullptr;
        auto image = SdlImage::FromSurface(renderer, s, keepPixels);
        if (!image) return nullptr;
        ++renders;
        if (lines.size() >= kMaxCachedLines) {
            // Texts that change every frame (a countdown) must not pile up: drop the stalest
            // half of those not drawn in this frame.
            std::vector<std::uint64_t> uses;
            for (auto& [k, c] : lines)
                uses.push_back(c.lastUse);
            std::nth_element(uses.begin(), uses.begin() + long(uses.size() / 2), uses.end());
            // The cut is the median use, but no later than frameStart. With 512 lines last used at
            // 1 to 512, the median is 257: a frameStart of 400 drops 257 lines, one of 100 drops
            // only 100. If all were used after frameStart, none go and the cache grows past its
            // limit.
            const std::uint64_t cut = std::min(uses[uses.size() / 2], frameStart);
            for (auto i = lines.begin(); i != lines.end();) {
                if (i->second.lastUse <= cut)
                    i = lines.erase(i);
                else
                    ++i;
            }
        }
        // Added after the clearing, as its initial use of 0 would make it the first to go.
        it = lines.emplace(key, Cached{std::move(image), 0}).first;
    }
    it->second.lastUse = ++useClock;
    return it->second.image.get();
}

} // namespace platform
