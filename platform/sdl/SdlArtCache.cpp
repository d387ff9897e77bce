#include "platform/sdl/SdlArtCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "platform/sdl/SdlSvgRaster.h"
#include "platform/sdl/SdlTextFile.h"

namespace platform {
using engine::Log;

namespace {
constexpr int kMaxSide = 4096;
constexpr int kSizesPerDrawing = 6;
constexpr std::uint64_t kForgetUsersAfter = 600;

int PixelSize(float v) {
    if (!(v >= 1)) return 1; // also NaN
    return int(std::lround(std::min(v, float(1 << 20))));
}
} // namespace

SdlArtCache::SdlArtCache(SDL_Renderer* r)
    : renderer(r), keepPixels(SdlImage::KeepsPixels(r)), worker(SdlImage::KeepsPixels(r)) {}

void SdlArtCache::Clear() {
    rasters.clear();
    users.clear();
    bytes = 0;
}

bool SdlArtCache::IsSvg(const std::string& path) {
    return path.size() >= 4 &&
           (path.compare(path.size() - 4, 4, ".svg") == 0 || path.compare(path.size() - 4, 4, ".SVG") == 0);
}

float SdlArtCache::QuantiseScale(float scale) {
    if (!(scale > 0)) return 1;
    return std::exp2(std::ceil(std::log2(scale) * 4.f - 1e-3f) / 4.f);
}

void SdlArtCache::BeginFrame(bool starting) {
    ++frame;
    sceneStart = starting;
    // The old scene's objects are gone, and a new one at the same address is not them.
    if (starting) users.clear();
    Harvest(false);
    if (frame % kForgetUsersAfter != 0) return;
    for (auto it = users.begin(); it != users.end();) {
        if (it->second.seen + kForgetUsersAfter < frame)
            it = users.erase(it);
        else
            ++it;
    }
}

void SdlArtCache::RequestKept(const Key& key, const engine::ColourSubstitution& substitution) {
    // The worker reads the file too: a scene start asks for dozens.
    if (pending.insert(key).second) worker.Request(key, {}, substitution, true);
}

void SdlArtCache::Harvest(bool wait) {
    for (auto it = pending.begin(); it != pending.end();) {
        if (!wait && !worker.Done(*it)) {
            ++it;
            continue;
        }
        const Key key = *it;
        it = pending.erase(it);
        if (!worker.Has(key)) continue;
        if (Find(key)) {
            // Made here meanwhile: the worker's copy is not needed.
            SdlRasterWorker::Output spare = worker.Take(key);
            if (spare.surface) SDL_FreeSurface(spare.surface);
            continue;
        }
        Make(key, {}, true);
    }
}

void SdlArtCache::FinishPending() {
    Harvest(true);
}

bool SdlArtCache::ReadText(const std::string& path, std::string& text) {
    auto it = svgText.find(path);
    if (it != svgText.end()) {
        text = it->second;
        return true;
    }
    if (!SdlTextFile::Read(path, text)) return false;
    svgText[path] = text;
    return true;
}

std::unique_ptr<SdlImage> SdlArtCache::Rasterise(const Key& key,
                                                 const engine::ColourSubstitution& substitution, bool svg) {
    const std::string& path = std::get<0>(key);
    SDL_Surface* surface = nullptr;
    if (svg) {
        std::string error;
        if (worker.Has(key)) {
            SdlRasterWorker::Output out = worker.Take(key);
            if (out.image) {
                ++rasterisations;
                return std::move(out.image);
            }
            surface = out.surface;
            error = out.error;
        } else {
            std::string text;
            if (!ReadText(path, text)) {
                Log::Error("art file " + path + " is missing; it is not drawn");
                return nullptr;
            }
            if (text.find("<svg") == std::string::npos || text.find("</svg>") == std::string::npos) {
                Log::Error("art file " + path + " is not an SVG drawing; it is not drawn");
                return nullptr;
            }
            surface = SdlSvgRaster::Rasterise(text, substitution, std::get<2>(key), std::get<3>(key), error);
        }
        if (!surface && error == SdlRasterWorker::kUnreadable) {
            Log::Error("art file " + path + " is missing; it is not drawn");
            return nullptr;
        }
        if (!surface) {
            Log::Error("art file " + path + " cannot be rasterised (" + error + "); it is not drawn");
            return nullptr;
        }
    } else {
        surface = IMG_Load(path.c_str());
        if (!surface) {
            Log::Error("art file " + path + " cannot be loaded (" + IMG_GetError() + "); it is not drawn");
            return nullptr;
        }
    }
    auto image = SdlImage::FromSurface(renderer, surface, keepPixels);
    if (!image) {
        Log::Error("art file " + path + ": no texture (" + SDL_GetError() + ")");
        return nullptr;
    }
    ++rasterisations;
    return image;
}

std::uint64_t SdlArtCache::SettleFrames(int w, int h) {
    // A frame more per 5000 pixels: a detailed drawing takes up to 200 ns a pixel to
    // rasterise, and a headless run does a frame in about a millisecond.
    return 12 + std::uint64_t(std::max(0, w) / 10) * std::uint64_t(std::max(0, h) / 10) / 50;
}

void SdlArtCache::Prefetch(const Key& key, const engine::ColourSubstitution& substitution, User* user) {
    if (rasters.count(key) || worker.Has(key)) return;
    if (user) {
        // A guess the drawing has moved past is not worth the worker's time any more.
        if (user->ahead != Key{} && user->ahead != key) worker.CancelQueued(user->ahead);
        user->ahead = key;
    }
    std::string text;
    if (!ReadText(std::get<0>(key), text) || text.find("</svg>") == std::string::npos) return;
    worker.Request(key, std::move(text), substitution);
}

bool SdlArtCache::Settled(const void* user, int w, int h, User*& state) {
    state = nullptr;
    if (!user) return true;
    auto [it, fresh] =
        users.try_emplace(user, User{w, h, frame, frame, frame, false, false, false, 0, {}, {}, {}});
    state = &it->second;
    if (fresh) return true;
    User& u = it->second;
    if (u.width != w || u.height != h) {
        u.borrowing = false;
        u.growth = w > u.width ? 1 : w < u.width ? -1 : u.growth;
        u.width = w;
        u.height = h;
        u.since = frame;
        u.moving = true;
        u.moved = true;
    } else if (u.moving && frame - u.since >= SettleFrames(w, h)) {
        u.moving = false;
    }
    u.seen = frame;
    return !u.moving;
}

SdlImage* SdlArtCache::Find(const Key& key) {
    auto it = rasters.find(key);
    if (it == rasters.end()) return nullptr;
    it->second.lastUse = frame;
    return it->second.image.get();
}

SdlImage* SdlArtCache::Make(const Key& key, const engine::ColourSubstitution& substitution, bool svg) {
    pending.erase(key);
    auto image = Rasterise(key, substitution, svg);
    if (!image) {
        unreadable[std::get<0>(key) + "|" + std::get<1>(key)] = true;
        return nullptr;
    }
    bytes += std::size_t(image->Width()) * std::size_t(image->Height()) * 4;
    SdlImage* result = image.get();
    rasters[key] = Raster{std::move(image), frame};
    Evict(key);
    return result;
}

void SdlArtCache::Evict(const Key& added) {
    auto forget = [&](std::map<Key, Raster>::iterator it) {
        bytes -= std::size_t(it->second.image->Width()) * std::size_t(it->second.image->Height()) * 4;
        rasters.erase(it);
    };
    // Pictures handed out this frame are still to be painted: only older ones may go. Of one
    // drawing's sizes the smallest goes first, being the cheapest to make again.
    const Key first{std::get<0>(added), std::get<1>(added), INT_MIN, INT_MIN};
    auto area = [](const Key& k) { return (long long)std::get<2>(k) * std::get<3>(k); };
    for (;;) {
        int sizes = 0;
        auto victim = rasters.end();
        for (auto it = rasters.lower_bound(first);
             it != rasters.end() && std::get<0>(it->first) == std::get<0>(added) &&
             std::get<1>(it->first) == std::get<1>(added);
             ++it) {
            ++sizes;
            if (it->second.lastUse < frame &&
                (victim == rasters.end() || area(it->first) < area(victim->first)))
                victim = it;
        }
        if (sizes <= kSizesPerDrawing || victim == rasters.end()) break;
        forget(victim);
    }
    while (bytes > limit) {
        auto oldest = rasters.end();
        for (auto it = rasters.begin(); it != rasters.end(); ++it)
            if (it->second.lastUse < frame &&
                (oldest == rasters.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        if (oldest == rasters.end()) break;
        forget(oldest);
    }
}

SdlArtCache::Key SdlArtCache::Step(const std::string& path, const std::string& subst, int logicalWidth,
                                   int logicalHeight, float scale) const {
    const float lw = float(std::max(1, logicalWidth)), lh = float(std::max(1, logicalHeight));
    scale = std::min(QuantiseScale(scale), float(kMaxSide) / std::max(lw, lh));
    return {path, subst, std::max(1, int(std::lround(lw * scale))),
            std::max(1, int(std::lround(lh * scale)))};
}

SdlImage* SdlArtCache::Get(const std::string& path, const engine::ColourSubstitution& substitution,
                           int logicalWidth, int logicalHeight, float neededWidth, float neededHeight,
                           const void* user, float restWidth, float restHeight) {
    const std::string subst = substitution.Key();
    if (unreadable.count(path + "|" + subst)) return nullptr;
    if (!IsSvg(path)) {
        Key key{path, subst, 0, 0};
        if (SdlImage* i = Find(key)) return i;
        return Make(key, substitution, false);
    }
    const int w = PixelSize(neededWidth), h = PixelSize(neededHeight);
    const bool fits = std::max(w, h) <= kMaxSide;
    User* u = nullptr;
    const bool settled = Settled(user, w, h, u);
    // What it showed before, when that was another drawing (a switch turned, a garment swapped).
    std::string shownPath, shownSubst;
    if (u && (u->path != path || u->subst != subst)) {
        shownPath.swap(u->path);
        shownSubst.swap(u->subst);
        u->path = path;
        u->subst = subst;
    }
    Key exact{path, subst, w, h};
    if (fits)
        if (SdlImage* i = Find(exact)) return i;
    // Once it has been animated around its rest size (a pop-in, a pulse), the rest picture
    // serves, below half of it its halvings; it stays with them when the animation ends, so
    // no large drawing is rasterised in the middle of play.
    const int rw = PixelSize(restWidth), rh = PixelSize(restHeight);
    const float ratio =
        restWidth > 0 && restHeight > 0 ? std::max(neededWidth / float(rw), neededHeight / float(rh)) : 0.f;
    const bool aroundRest = ratio > 0 && ratio <= 1.19f && std::max(rw, rh) <= kMaxSide;
    if (aroundRest && u && u->moved) {
        Key rest{path, subst, rw, rh};
        SdlImage* image = Find(rest);
        // Not made yet (an ad built as it shows): a near size serves until the worker has it.
        if (!image && !sceneStart && frame - u->first < SettleFrames(rw, rh))
            if (SdlImage* near = Nearest(path, subst, rw, rh, 0.5f, 2.f)) {
                Prefetch(rest, substitution, u);
                image = near;
                if (ratio < 0.5f) return image;
            }
        if (!image) image = Make(rest, substitution, true);
        if (image && ratio < 0.5f && image->Pixels()) image = Shrunk(rest, *image, ratio);
        if (image) return image;
    }
    if (fits && settled) {
        // Seen for the first time while the drawing is at hand in a size near this one (a
        // clone, the same art in an ad): that one serves, scaled, until this size is made
        // on the worker, so a drawing turning up in the middle of play costs no rasterising.
        // So does an ad still showing from the scene before.
        if ((!sceneStart || !deferring) && u && frame == u->since && u->seen == frame && !u->moved)
            if (SdlImage* near = Nearest(path, subst, w, h, 0.5f, 2.f)) {
                u->moving = u->moved = u->borrowing = true;
                Prefetch(exact, substitution, u);
                return near;
            }
        if (u) u->borrowing = false;
        // A scene's start is made on the worker; whatever is not made yet is left out while
        // a fade hides it or its ad is still being put together.
        if (sceneStart || deferring) RequestKept(exact, substitution);
        if (deferring) {
            ++deferrals;
            return nullptr;
        }
        // In the place of a picture of the same size, that one stays for the frame or two the
        // worker takes to make this one.
        if (live && !sceneStart && !shownPath.empty())
            if (SdlImage* old = Find({shownPath, shownSubst, w, h})) {
                RequestKept(exact, substitution);
                u->path.swap(shownPath);
                u->subst.swap(shownSubst);
                return old;
            }
        return Make(exact, substitution, true);
    }
    // Moving: soon at rest, the exact size is started on the worker.
    if (fits && u && frame - u->since >= 2) Prefetch(exact, substitution, u);
    if (u && u->borrowing)
        if (SdlImage* near = Nearest(path, subst, w, h, 0.5f, 2.f)) return near;
    const float lw = float(std::max(1, logicalWidth)), lh = float(std::max(1, logicalHeight));
    const float scale = std::max(neededWidth / lw, neededHeight / lh);
    if (u && frame - u->since < 2 && u->growth != 0)
        Prefetch(Step(path, subst, logicalWidth, logicalHeight, scale * (u->growth > 0 ? 1.19f : 0.84f)),
                 substitution, u);
    Key step = Step(path, subst, logicalWidth, logicalHeight, scale);
    if (SdlImage* i = Find(step)) return i;
    // Any size already made within the step serves as well as the step would.
    if (SdlImage* near = Nearest(path, subst, w, h, 1.f, 1.19f)) return near;
    // Further off (a camera zoom scales every drawing at once), a size at hand serves, scaled,
    // while the step is made on the worker: the frame rasterises nothing.
    if (std::max(std::get<2>(step), std::get<3>(step)) <= kMaxSide)
        if (SdlImage* near = Nearest(path, subst, w, h, 0.5f, 2.f)) {
            RequestKept(step, substitution);
            return near;
        }
    return Make(step, substitution, true);
}

SdlImage* SdlArtCache::Nearest(const std::string& path, const std::string& subst, int w, int h, float low,
                               float high) {
    auto best = rasters.end();
    float bestDistance = 0;
    const Key first{path, subst, INT_MIN, INT_MIN};
    for (auto it = rasters.lower_bound(first);
         it != rasters.end() && std::get<0>(it->first) == path && std::get<1>(it->first) == subst; ++it) {
        const float rx = float(std::get<2>(it->first)) / float(w),
                    ry = float(std::get<3>(it->first)) / float(h);
        if (rx < low || rx > high || ry < low || ry > high) continue;
        const float distance = std::fabs(std::log(rx)) + std::fabs(std::log(ry));
        if (best == rasters.end() || distance < bestDistance) {
            best = it;
            bestDistance = distance;
        }
    }
    if (best == rasters.end()) return nullptr;
    best->second.lastUse = frame;
    return best->second.image.get();
}

void SdlArtCache::PrepareRest(const std::string& path, const engine::ColourSubstitution& substitution,
                              float restWidth, float restHeight) {
    const std::string subst = substitution.Key();
    if (!IsSvg(path) || unreadable.count(path + "|" + subst)) return;
    const int rw = PixelSize(restWidth), rh = PixelSize(restHeight);
    if (std::max(rw, rh) > kMaxSide) return;
    Key rest{path, subst, rw, rh};
    SdlImage* image = Find(rest);
    if (sceneStart) {
        // On the worker: the rest size and every halving of it, each drawn at its own size.
        if (!image) RequestKept(rest, substitution);
        for (int n = 1, w = rw, h = rh; w > 1 && h > 1; ++n) {
            w = std::max(1, (w + 1) / 2);
            h = std::max(1, (h + 1) / 2);
            const Key half = Halving(rest, n, w, h);
            if (!Find(half)) RequestKept(half, substitution);
        }
        return;
    }
    if (!image) image = Make(rest, substitution, true);
    if (image && image->Pixels()) Shrunk(rest, *image, 1.f / float(std::max(rw, rh)));
}

SdlArtCache::Key SdlArtCache::Halving(const Key& rest, int n, int width, int height) {
    return {std::get<0>(rest), std::get<1>(rest) + "@half" + std::to_string(n), width, height};
}

SdlImage* SdlArtCache::Shrunk(const Key& rest, SdlImage& image, float ratio) {
    SdlImage* level = &image;
    for (int n = 1, w = image.Width(), h = image.Height(); ratio < 0.5f && w > 1 && h > 1; ++n, ratio *= 2) {
        w = std::max(1, (w + 1) / 2);
        h = std::max(1, (h + 1) / 2);
        const Key key = Halving(rest, n, w, h);
        SdlImage* found = Find(key);
        if (!found && pending.count(key)) found = Make(key, {}, true); // on the worker already
        if (found) {
            level = found;
            continue;
        }
        std::unique_ptr<SdlImage> half = level->Halved();
        if (!half) break;
        bytes += std::size_t(half->Width()) * std::size_t(half->Height()) * 4;
        level = half.get();
        rasters[key] = Raster{std::move(half), frame};
        Evict(key);
    }
    return level;
}

} // namespace platform
