#include "platform/sdl/art/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace platform {
namespace fs = std::filesystem;

namespace {
constexpr std::size_t kMaxCachedLines = 512;
constexpr std::size_t kMaxFittedTexts = 512;

bool Exists(const std::string& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}
} // namespace

std::string SdlFonts::FindFont(bool bold, const std::string& fontRoot) {
    const char* weight = bold ? "Bold" : "Regular";
    for (const char* family : {"comfortaa/Comfortaa", "quicksand/Quicksand"}) {
        std::string p = fontRoot + "/truetype/" + family + "-" + weight + ".ttf";
        if (Exists(p)) return p;
    }
    // Other layouts of the same packages: any file of either family, preferring the weight.
    std::string fallback;
    std::error_code ec;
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
    if (boldPath.empty()) boldPath = regularPath;
    if (regularPath.empty()) regularPath = boldPath;
    if (regularPath.empty())
        engine::Log::Error("no game font found under " + fontRoot +
                           " (install fonts-comfortaa or fonts-quicksand); text is not drawn");
    else
        worker = std::make_unique<SdlTextWorker>(regularPath, boldPath, keepPixels);
}

SdlFonts::~SdlFonts() {
    worker.reset(); // its font handles go before the library does
    lines.clear();
    std::lock_guard<std::mutex> lock(SdlTextWorker::FontLock());
    for (auto& [k, f] : fonts)
        if (f) TTF_CloseFont(f);
    if (ttfStarted) TTF_Quit();
}

void SdlFonts::BeginFrame() {
    frameStart = useClock;
    Harvest(false);
}

void SdlFonts::SceneStarted() {
    previousSceneStart = sceneStart;
    sceneStart = useClock;
}

void SdlFonts::DropOtherScenes() {
    for (auto it = lines.begin(); it != lines.end();) {
        if (it->second.lastUse <= previousSceneStart)
            it = lines.erase(it);
        else
            ++it;
    }
}

void SdlFonts::FinishPending() {
    Harvest(true);
}

void SdlFonts::Harvest(bool wait) {
    // Fits first: they bring lines of their own.
    for (auto it = pendingFits.begin(); it != pendingFits.end();) {
        if (!wait && !worker->FitDone(it->first)) {
            ++it;
            continue;
        }
        const FitKey key = it->first;
        ++it;
        TakeFitFromWorker(key);
    }
    for (auto it = pending.begin(); it != pending.end();) {
        if (!wait && !worker->Done(*it)) {
            ++it;
            continue;
        }
        const LineKey key = *it;
        it = pending.erase(it);
        TakeFromWorker(key);
    }
}

SdlImage* SdlFonts::TakeFromWorker(const LineKey& key) {
    SdlTextWorker::Output out = worker->Take(key);
    std::unique_ptr<SdlImage> image = std::move(out.image);
    if (!image && out.surface) image = SdlImage::FromSurface(renderer, out.surface, keepPixels);
    return image ? Keep(key, std::move(image)) : nullptr;
}

TTF_Font* SdlFonts::Font(int pixelSize, bool bold) const {
    if (!Available() || pixelSize <= 0) return nullptr;
    pixelSize = std::min(pixelSize, 1000);
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    std::lock_guard<std::mutex> lock(SdlTextWorker::FontLock());
    TTF_Font* f = TTF_OpenFont(FontPath(bold).c_str(), pixelSize);
    if (!f) engine::Log::Error("cannot open the font " + FontPath(bold) + ": " + TTF_GetError());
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

const engine::TextLayout* SdlFonts::Fit(const std::string& utf8, const engine::TextFitRequest& r,
                                        SDL_Color colour) {
    // Boxes are whole pixels for the key: a box that moves by a fraction keeps its fit.
    const FitKey key{
        utf8,   r.fontSize,   r.minFontSize, int(std::lround(r.width)), int(std::lround(r.height)),
        r.bold, r.lineSpacing};
    auto it = fitted.find(key);
    if (it != fitted.end()) return &it->second;
    if (deferral->LeavesOut() && worker) {
        const std::uint32_t rgb = (std::uint32_t(colour.r) << 16) | (std::uint32_t(colour.g) << 8) | colour.b;
        if (pendingFits.emplace(key, rgb).second) worker->RequestFit(key, rgb);
        ++deferrals;
        return nullptr;
    }
    if (pendingFits.count(key)) return TakeFitFromWorker(key);
    // Measuring at a size for the first time loads its glyphs, about a millisecond a size:
    // what a scene shows at its start is fitted on the worker under the fade instead.
    return KeepFit(key, engine::FitText(utf8, SdlTextWorker::RequestOf(key), *this));
}

const engine::TextLayout* SdlFonts::KeepFit(const FitKey& key, engine::TextLayout layout) {
    // Texts that change every frame (a countdown) must not pile up.
    if (fitted.size() >= kMaxFittedTexts) fitted.clear();
    return &(fitted[key] = std::move(layout));
}

const engine::TextLayout* SdlFonts::TakeFitFromWorker(const FitKey& key) {
    auto it = pendingFits.find(key);
    const std::uint32_t rgb = it->second;
    pendingFits.erase(it);
    engine::TextLayout layout = worker->TakeFit(key);
    // The worker made the fit's lines too: taken in like any line it made, or let go when
    // the main thread has one already.
    for (const std::string& line : layout.lines) {
        if (line.empty()) continue;
        const LineKey lineKey{line, std::min(layout.fontSize, 1000), std::get<5>(key), rgb};
        if (lines.count(lineKey) && !pending.count(lineKey))
            worker->Take(lineKey);
        else
            pending.insert(lineKey);
    }
    return KeepFit(key, std::move(layout));
}

int SdlFonts::LineSkip(int pixelSize, bool bold) const {
    TTF_Font* f = Font(pixelSize, bold);
    return f ? TTF_FontLineSkip(f) : 0;
}

SdlImage* SdlFonts::Line(const std::string& utf8, int pixelSize, bool bold, SDL_Color colour) {
    if (utf8.empty()) return nullptr;
    TTF_Font* f = Font(pixelSize, bold);
    if (!f) return nullptr;
    const std::uint32_t rgb = (std::uint32_t(colour.r) << 16) | (std::uint32_t(colour.g) << 8) | colour.b;
    // The worker's key carries the size the font was opened at.
    auto key = std::make_tuple(utf8, std::min(pixelSize, 1000), bold, rgb);
    auto it = lines.find(key);
    if (it != lines.end()) {
        it->second.lastUse = ++useClock;
        return it->second.image.get();
    }
    if (deferral->LeavesOut()) {
        if (pending.insert(key).second) worker->Request(key);
        ++deferrals;
        return nullptr;
    }
    if (pending.erase(key)) return TakeFromWorker(key);
    // Rendered in its colour, so drawing it needs no colour change per pixel.
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255});
    if (!s) return nullptr;
    auto image = SdlImage::FromSurface(renderer, s, keepPixels);
    return image ? Keep(key, std::move(image)) : nullptr;
}

SdlImage* SdlFonts::Keep(const LineKey& key, std::unique_ptr<SdlImage> image) {
    ++renders;
    if (lines.size() >= kMaxCachedLines) {
        // Texts that change every frame (a countdown) must not pile up: drop the stalest
        // half of those not drawn in this frame.
        std::vector<std::uint64_t> uses;
        for (auto& [k, c] : lines)
            uses.push_back(c.lastUse);
        std::nth_element(uses.begin(), uses.begin() + long(uses.size() / 2), uses.end());
        const std::uint64_t cut = std::min(uses[uses.size() / 2], frameStart);
        for (auto i = lines.begin(); i != lines.end();) {
            if (i->second.lastUse <= cut)
                i = lines.erase(i);
            else
                ++i;
        }
    }
    auto it = lines.emplace(key, Cached{std::move(image), 0}).first;
    it->second.lastUse = ++useClock;
    return it->second.image.get();
}

} // namespace platform
