#include "platform/sdl/art/SdlArtCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "platform/sdl/art/SdlArtBounds.h"
#include "platform/sdl/device/SdlTextFile.h"

namespace platform {
using engine::Log;

namespace {
// Largest side of a raster; a window of a larger drawing may be cut from a whole this large.
constexpr int kMaxSide = 4096;
constexpr int kMaxWhole = 16384;
constexpr int kSizesPerDrawing = 6;
constexpr std::uint64_t kForgetUsersAfter = 600;
// Windows of large drawings are whole multiples of this, so a drawing that moves a little
// keeps its raster.
constexpr int kWindowGrid = 64;
const SDL_FRect kWhole{0, 0, 1, 1};

int PixelSize(float v) {
    if (!(v >= 1)) return 1; // also NaN
    return int(std::lround(std::min(v, float(1 << 20))));
}

SDL_FRect Intersect(const SDL_FRect& a, const SDL_FRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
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

void SdlArtCache::SetTarget(int width, int height) {
    targetWidth = width;
    targetHeight = height;
}

void SdlArtCache::BeginFrame(bool starting) {
    ++frame;
    sceneStart = starting;
    if (starting) {
        ++scene;
        preparing.clear();
        // The old scene's drawers are gone.
        users.clear();
    }
    Harvest(false);
    if (bytes > limit) Evict({});
    if (frame % kForgetUsersAfter != 0) return;
    for (auto it = users.begin(); it != users.end();) {
        if (it->second.seen + kForgetUsersAfter < frame)
            it = users.erase(it);
        else
            ++it;
    }
}

void SdlArtCache::DropOtherScenes() {
    for (auto it = rasters.begin(); it != rasters.end();) {
        auto next = std::next(it);
        if (it->second.lastUse < frame && it->second.scene + 1 < scene) Forget(it);
        it = next;
    }
}

void SdlArtCache::RequestKept(const Key& key, const engine::ColourSubstitution& substitution, bool urgent) {
    if (sceneStart) preparing.insert(key);
    // The worker reads the file too: a scene start asks for dozens.
    const bool fresh = pending.insert(key).second;
    if (fresh || urgent) worker.Request(key, {}, substitution, true, urgent);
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
        if (FindExact(key)) {
            // Made here meanwhile: the worker's copy is not needed.
            SdlRasterWorker::Output spare = worker.Take(key);
            if (spare.surface) SDL_FreeSurface(spare.surface);
            continue;
        }
        Make(key, {}, true);
    }
}

bool SdlArtCache::Ready(const Key& key) {
    // Between frames a deterministic run has waited for everything asked before: what is
    // still pending was asked in this frame, and whether a worker has finished it already
    // depends on the machine and its load.
    if (deferral->WaitsBetweenFrames()) return false;
    return worker.Done(key);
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
    const std::string& path = key.path;
    SdlRasterWorker::Output out;
    if (svg) {
        if (worker.Has(key)) {
            out = worker.Take(key);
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
            out = SdlRasterWorker::Rasterise(key, text, substitution, keepPixels);
        }
        if (out.image) {
            ++rasterisations;
            return std::move(out.image);
        }
        if (!out.surface && out.error == SdlRasterWorker::kUnreadable) {
            Log::Error("art file " + path + " is missing; it is not drawn");
            return nullptr;
        }
        if (!out.surface) {
            Log::Error("art file " + path + " cannot be rasterised (" + out.error + "); it is not drawn");
            return nullptr;
        }
    } else {
        out.surface = IMG_Load(path.c_str());
        if (!out.surface) {
            Log::Error("art file " + path + " cannot be loaded (" + IMG_GetError() + "); it is not drawn");
            return nullptr;
        }
    }
    auto image = SdlImage::FromSurface(renderer, out.surface, keepPixels);
    if (!image) {
        Log::Error("art file " + path + ": no texture (" + SDL_GetError() + ")");
        return nullptr;
    }
    if (svg) image->SetPart(key.width, key.height, out.part);
    ++rasterisations;
    return image;
}

std::uint64_t SdlArtCache::SettleFrames(int w, int h) {
    // A little longer for a larger picture, whose raster is worth more to skip while a drawing
    // only pauses; never long, as the frame does not wait for it.
    return 12 + std::min<std::uint64_t>(48, std::uint64_t(std::max(0, w) / 10) *
                                                std::uint64_t(std::max(0, h) / 10) / 50);
}

void SdlArtCache::Prefetch(const Key& key, const engine::ColourSubstitution& substitution, User* user) {
    if (rasters.count(key) || worker.Has(key)) return;
    if (user) {
        // A guess the drawing has moved past is not worth the worker's time any more.
        if (user->ahead != Key{} && user->ahead != key) worker.CancelQueued(user->ahead);
        user->ahead = key;
    }
    std::string text;
    if (!ReadText(key.path, text) || text.find("</svg>") == std::string::npos) return;
    worker.Request(key, std::move(text), substitution);
}

bool SdlArtCache::Settled(UserId user, int w, int h, User*& state) {
    state = nullptr;
    if (!user) return true;
    auto [it, fresh] =
        users.try_emplace(user, User{w, h, frame, frame, frame, false, false, false, 0, {}, {}, {}, {}});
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

SdlImage* SdlArtCache::Use(Raster& r) {
    r.lastUse = frame;
    r.scene = scene;
    if (!sceneStart) r.prepared = false;
    return r.image.get();
}

SdlImage* SdlArtCache::FindExact(const Key& key) {
    auto it = rasters.find(key);
    return it == rasters.end() ? nullptr : Use(it->second);
}

SDL_Rect SdlArtCache::WindowFor(int w, int h, const SDL_FRect* shows) const {
    const SDL_Rect whole{0, 0, w, h};
    if (!shows || targetWidth <= 0 || (long long)w * h <= (long long)targetWidth * targetHeight) return whole;
    // What shows, a sixteenth of the target more on each side, out to the grid.
    const int mx = targetWidth / 16, my = targetHeight / 16;
    auto down = [](int v) { return int(std::floor(double(v) / kWindowGrid)) * kWindowGrid; };
    auto up = [](int v) { return int(std::ceil(double(v) / kWindowGrid)) * kWindowGrid; };
    const int x0 = std::max(0, down(int(std::floor(shows->x * float(w))) - mx));
    const int y0 = std::max(0, down(int(std::floor(shows->y * float(h))) - my));
    const int x1 = std::min(w, up(int(std::ceil((shows->x + shows->w) * float(w))) + mx));
    const int y1 = std::min(h, up(int(std::ceil((shows->y + shows->h) * float(h))) + my));
    if (x1 <= x0 || y1 <= y0) return {std::min(x0, w - 1), std::min(y0, h - 1), 1, 1};
    // Nearly all of it: the whole drawing serves every view of it.
    if ((long long)(x1 - x0) * (y1 - y0) * 5 >= (long long)w * h * 4) return whole;
    return {x0, y0, x1 - x0, y1 - y0};
}

SdlImage* SdlArtCache::FindCovering(const std::string& path, const std::string& subst, int w, int h,
                                    const SDL_FRect& need) {
    SdlImage* found = Nearest(path, subst, w, h, 1, 1, need);
    return found && found->FullWidth() == w && found->FullHeight() == h ? found : nullptr;
}

SdlImage* SdlArtCache::OtherColours(const std::string& path, const std::string& subst, int w, int h,
                                    const SDL_FRect& need, std::string& otherSubst) {
    const Key first(path, "", INT_MIN, INT_MIN, {INT_MIN, INT_MIN, INT_MIN, INT_MIN});
    for (auto it = rasters.lower_bound(first); it != rasters.end() && it->first.path == path; ++it) {
        if (it->first.subst == subst || it->first.width != w || it->first.height != h) continue;
        if (it->second.lastUse + 1 < frame) continue;
        if (SdlImage* found = FindCovering(path, it->first.subst, w, h, need)) {
            otherSubst = it->first.subst;
            return found;
        }
    }
    return nullptr;
}

SdlImage* SdlArtCache::Nearest(const std::string& path, const std::string& subst, int w, int h, float low,
                               float high, const SDL_FRect& need) {
    auto best = rasters.end();
    float bestDistance = 0;
    const Key first(path, subst, INT_MIN, INT_MIN, {INT_MIN, INT_MIN, INT_MIN, INT_MIN});
    for (auto it = rasters.lower_bound(first);
         it != rasters.end() && it->first.path == path && it->first.subst == subst; ++it) {
        const float rx = float(it->first.width) / float(w), ry = float(it->first.height) / float(h);
        if (rx < low || rx > high || ry < low || ry > high) continue;
        // All of what is needed of the drawing lies in the raster's part (to within a pixel).
        const SDL_FRect want = Intersect(need, it->second.bounds);
        const SdlImage& image = *it->second.image;
        if (want.w > 0 && want.h > 0) {
            const SDL_Rect part = image.Part();
            const float fw = float(image.FullWidth()), fh = float(image.FullHeight());
            if (float(part.x) > want.x * fw + 1 || float(part.y) > want.y * fh + 1 ||
                float(part.x + part.w) < (want.x + want.w) * fw - 1 ||
                float(part.y + part.h) < (want.y + want.h) * fh - 1)
                continue;
        }
        const float distance = std::fabs(std::log(rx)) + std::fabs(std::log(ry));
        if (best == rasters.end() || distance < bestDistance) {
            best = it;
            bestDistance = distance;
        }
    }
    return best == rasters.end() ? nullptr : Use(best->second);
}

SdlImage* SdlArtCache::Make(const Key& key, const engine::ColourSubstitution& substitution, bool svg) {
    pending.erase(key);
    auto image = Rasterise(key, substitution, svg);
    if (!image) {
        unreadable[key.path + "|" + key.subst] = true;
        return nullptr;
    }
    bytes += std::size_t(image->Width()) * std::size_t(image->Height()) * 4;
    SdlImage* result = image.get();
    Raster& r = rasters[key];
    if (r.image) bytes -= std::size_t(r.image->Width()) * std::size_t(r.image->Height()) * 4;
    r.image = std::move(image);
    r.lastUse = frame;
    r.scene = scene;
    r.prepared = preparing.erase(key) > 0;
    // Known by now: the raster was cut to it.
    if (!svg || !SdlArtBounds::Find(key.path, r.bounds)) r.bounds = kWhole;
    Evict(key);
    return result;
}

void SdlArtCache::Forget(std::map<Key, Raster>::iterator it) {
    bytes -= std::size_t(it->second.image->Width()) * std::size_t(it->second.image->Height()) * 4;
    worker.Dispose(std::move(it->second.image));
    rasters.erase(it);
}

void SdlArtCache::Evict(const Key& added) {
    // Pictures drawn in this frame or the last are still in use: only older ones may go (a
    // frame that needs more than the budget goes over it rather than making them again and
    // again). Of one drawing's sizes the smallest goes first, being the cheapest to make again.
    auto inUse = [&](const Raster& r) { return r.lastUse + 1 >= frame; };
    const Key first(added.path, added.subst, INT_MIN, INT_MIN, {INT_MIN, INT_MIN, INT_MIN, INT_MIN});
    auto area = [](const Key& k) { return (long long)k.width * k.height; };
    for (;;) {
        int sizes = 0;
        auto victim = rasters.end();
        for (auto it = rasters.lower_bound(first);
             it != rasters.end() && it->first.path == added.path && it->first.subst == added.subst; ++it) {
            ++sizes;
            if (!inUse(it->second) && (victim == rasters.end() || area(it->first) < area(victim->first)))
                victim = it;
        }
        if (sizes <= kSizesPerDrawing || victim == rasters.end()) break;
        Forget(victim);
    }
    // What a scene made ahead and has not shown yet (a photo frame, a blink) goes last: made
    // again, it would be made in the frame that shows it.
    for (bool prepared : {false, true})
        while (bytes > limit) {
            auto oldest = rasters.end();
            for (auto it = rasters.begin(); it != rasters.end(); ++it)
                if (!inUse(it->second) && it->second.prepared == prepared &&
                    (oldest == rasters.end() || it->second.lastUse < oldest->second.lastUse))
                    oldest = it;
            if (oldest == rasters.end()) break;
            Forget(oldest);
        }
}

SdlArtCache::Key SdlArtCache::Step(const std::string& path, const std::string& subst, int logicalWidth,
                                   int logicalHeight, float scale, const SDL_FRect* shows) const {
    const float lw = float(std::max(1, logicalWidth)), lh = float(std::max(1, logicalHeight));
    scale = std::min(QuantiseScale(scale), float(kMaxWhole) / std::max(lw, lh));
    const int w = std::max(1, int(std::lround(lw * scale))), h = std::max(1, int(std::lround(lh * scale)));
    return Key(path, subst, w, h, WindowFor(w, h, shows));
}

SdlImage* SdlArtCache::Get(const std::string& path, const engine::ColourSubstitution& substitution,
                           int logicalWidth, int logicalHeight, float neededWidth, float neededHeight,
                           UserId user, float restWidth, float restHeight, const SDL_FRect* shows) {
    const std::string subst = substitution.Key();
    if (unreadable.count(path + "|" + subst)) return nullptr;
    if (!IsSvg(path)) {
        Key key(path, subst, 0, 0);
        if (SdlImage* i = FindExact(key)) return i;
        return Make(key, substitution, false);
    }
    const SDL_FRect need = shows ? *shows : kWhole;
    const int w = PixelSize(neededWidth), h = PixelSize(neededHeight);
    const Key exact(path, subst, w, h, WindowFor(w, h, shows));
    const bool live = deferral->Live(), deferring = deferral->LeavesOut();
    if (deferral->Photo()) {
        if (SdlImage* i = FindCovering(path, subst, w, h, need)) return i;
        if (SdlImage* near = Nearest(path, subst, w, h, 0.25f, 4.f, need)) return near;
        if (SdlImage* near = Nearest(path, subst, w, h, 0, 1e9f, need)) return near;
        if (std::max(exact.window.w, exact.window.h) > kMaxSide || std::max(w, h) > kMaxWhole) return nullptr;
        return Make(exact, substitution, true);
    }
    const bool fits = std::max(exact.window.w, exact.window.h) <= kMaxSide && std::max(w, h) <= kMaxWhole;
    User* u = nullptr;
    const bool settled = Settled(user, w, h, u);
    // What it showed before, when that was another drawing (a switch turned, a garment swapped).
    std::string shownPath, shownSubst;
    const bool firstDrawing = u && u->path.empty();
    if (u && (u->path != path || u->subst != subst)) {
        shownPath.swap(u->path);
        shownSubst.swap(u->subst);
        u->path = path;
        u->subst = subst;
    }
    // Of a drawing larger than the target only about what shows is rasterised: a whole one
    // the size of the target stays at hand for whatever view comes next.
    if (!exact.Whole() && !sceneStart) KeepFallback(path, substitution, logicalWidth, logicalHeight);
    if (fits)
        if (SdlImage* i = FindCovering(path, subst, w, h, need)) return i;
    // Once it has been animated around its rest size (a pop-in, a pulse), the rest picture
    // serves, below half of it its halvings; it stays with them when the animation ends, so
    // no large drawing is rasterised in the middle of play.
    const int rw = PixelSize(restWidth), rh = PixelSize(restHeight);
    const float ratio =
        restWidth > 0 && restHeight > 0 ? std::max(neededWidth / float(rw), neededHeight / float(rh)) : 0.f;
    const bool aroundRest = ratio > 0 && ratio <= 1.19f && std::max(rw, rh) <= kMaxSide;
    if (aroundRest && u && u->moved) {
        Key rest(path, subst, rw, rh);
        SdlImage* image = FindExact(rest);
        // Not made yet (an ad built as it shows): a near size serves until the worker has it.
        if (!image && !sceneStart && frame - u->first < SettleFrames(rw, rh))
            if (SdlImage* near = Nearest(path, subst, rw, rh, 0.5f, 2.f, kWhole)) {
                Prefetch(rest, substitution, u);
                image = near;
                if (ratio < 0.5f) return image;
            }
        // Hidden under a fade, or still small as it pops in, it may be left out while the
        // workers make it (first of all) rather than held up for.
        const bool making = pending.count(rest) && !Ready(rest);
        if (!image && (deferring || (live && making && ratio < 0.5f))) {
            RequestKept(rest, substitution, !sceneStart);
            ++deferrals;
            return nullptr;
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
            if (SdlImage* near = Nearest(path, subst, w, h, 0.5f, 2.f, need)) {
                u->moving = u->moved = u->borrowing = true;
                Prefetch(exact, substitution, u);
                return near;
            }
        if (u) u->borrowing = false;
        // A scene's start is made on the worker; whatever is not made yet is left out while
        // a fade hides it or its ad is still being put together.
        if (sceneStart || deferring) RequestKept(exact, substitution, !sceneStart);
        if (deferring) {
            ++deferrals;
            return nullptr;
        }
        if (live && !sceneStart) {
            // In the place of a picture of the same size, that one stays for the frame or two the
            // worker takes to make this one.
            if (!shownPath.empty())
                if (SdlImage* old = FindCovering(shownPath, shownSubst, w, h, need)) {
                    RequestKept(exact, substitution, true);
                    u->path.swap(shownPath);
                    u->subst.swap(shownSubst);
                    return old;
                }
            // Switched on in the place of the same drawing in other colours (another room),
            // the one the last frame drew at this size stays until the worker has made this.
            std::string otherSubst;
            if (firstDrawing && !FindCovering(path, subst, w, h, need))
                if (SdlImage* old = OtherColours(path, subst, w, h, need, otherSubst)) {
                    RequestKept(exact, substitution, true);
                    u->subst = otherSubst;
                    return old;
                }
            // Come to rest, or shown anew at another size: a size at hand serves, scaled, while
            // this one is made.
            if (SdlImage* near = Nearest(path, subst, w, h, 0.25f, 4.f, need)) {
                RequestKept(exact, substitution, true);
                return near;
            }
            if (!exact.Whole())
                if (SdlImage* near = Nearest(path, subst, w, h, 0, 1e9f, need)) {
                    RequestKept(exact, substitution, true);
                    return near;
                }
        }
        return Make(exact, substitution, true);
    }
    // Moving: soon at rest, the exact size is started on the worker.
    if (fits && u && frame - u->since >= 2) Prefetch(exact, substitution, u);
    if (u && u->borrowing)
        if (SdlImage* near = Nearest(path, subst, w, h, 0.5f, 2.f, need)) return near;
    const float lw = float(std::max(1, logicalWidth)), lh = float(std::max(1, logicalHeight));
    const float scale = std::max(neededWidth / lw, neededHeight / lh);
    const Key step = Step(path, subst, logicalWidth, logicalHeight, scale, shows);
    if (SdlImage* i = FindCovering(path, subst, step.width, step.height, need)) return i;
    // Any size already made within the step serves as well as the step would.
    if (SdlImage* near = Nearest(path, subst, w, h, 1.f, 1.19f, need)) return near;
    // Further off (a camera zoom scales every drawing at once), a size at hand serves, scaled:
    // the frame rasterises nothing. Only when that is far from the step is the step made, one
    // at a time for a drawing: a zoom passes a step every few frames, sooner than the workers
    // make them, and the size it comes to rest at is made anyway.
    if (std::max(step.window.w, step.window.h) <= kMaxSide)
        if (SdlImage* near = Nearest(path, subst, w, h, live ? 0.25f : 0.5f, live ? 4.f : 2.f, need)) {
            const float off = float(near->FullWidth()) / float(std::max(1, w));
            const bool asking = u && u->stepAsked != Key{} && pending.count(u->stepAsked);
            if ((off < 0.7f || off > 1.42f) && !asking) {
                RequestKept(step, substitution, live);
                if (u) u->stepAsked = step;
            }
            return near;
        }
    // Panned or zoomed far from anything made: the whole one at hand, however blurred, while
    // the step is made.
    if (live)
        if (SdlImage* near = Nearest(path, subst, w, h, 0, 1e9f, need)) {
            RequestKept(step, substitution, true);
            return near;
        }
    return Make(step, substitution, true);
}

void SdlArtCache::KeepFallback(const std::string& path, const engine::ColourSubstitution& substitution,
                               int logicalWidth, int logicalHeight) {
    if (targetWidth <= 0 || targetHeight <= 0) return;
    const float lw = float(std::max(1, logicalWidth)), lh = float(std::max(1, logicalHeight));
    // The quarter-octave step that fits the target's area.
    const float fit = std::sqrt(float(targetWidth) * float(targetHeight) / (lw * lh));
    const float scale = std::exp2(std::floor(std::log2(fit) * 4.f + 1e-3f) / 4.f);
    const Key whole(path, substitution.Key(), std::max(1, int(std::lround(lw * scale))),
                    std::max(1, int(std::lround(lh * scale))));
    if (std::max(whole.width, whole.height) > kMaxSide || FindExact(whole)) return;
    RequestKept(whole, substitution);
}

void SdlArtCache::PrepareRest(const std::string& path, const engine::ColourSubstitution& substitution,
                              float restWidth, float restHeight) {
    const std::string subst = substitution.Key();
    if (!IsSvg(path) || unreadable.count(path + "|" + subst)) return;
    const int rw = PixelSize(restWidth), rh = PixelSize(restHeight);
    if (std::max(rw, rh) > kMaxSide) return;
    Key rest(path, subst, rw, rh);
    SdlImage* image = FindExact(rest);
    if (sceneStart) {
        // On the worker: the rest size and every halving of it, each drawn at its own size.
        if (!image) RequestKept(rest, substitution);
        for (int n = 1, w = rw, h = rh; w > 1 && h > 1; ++n) {
            w = std::max(1, (w + 1) / 2);
            h = std::max(1, (h + 1) / 2);
            const Key half = Halving(rest, n, w, h);
            if (!FindExact(half)) RequestKept(half, substitution);
        }
        return;
    }
    if (!image) image = Make(rest, substitution, true);
    if (image && image->Pixels()) Shrunk(rest, *image, 1.f / float(std::max(rw, rh)));
}

SdlArtCache::Key SdlArtCache::Halving(const Key& rest, int n, int width, int height) {
    return Key(rest.path, rest.subst + "@half" + std::to_string(n), width, height);
}

SdlImage* SdlArtCache::Shrunk(const Key& rest, SdlImage& image, float ratio) {
    SdlImage* level = &image;
    for (int n = 1, w = image.FullWidth(), h = image.FullHeight(); ratio < 0.5f && w > 1 && h > 1;
         ++n, ratio *= 2) {
        w = std::max(1, (w + 1) / 2);
        h = std::max(1, (h + 1) / 2);
        const Key key = Halving(rest, n, w, h);
        SdlImage* found = FindExact(key);
        if (!found && pending.count(key)) {
            // On the worker already: a frame for the screen draws the larger one, scaled,
            // rather than wait for it.
            if (deferral->Live() && !Ready(key)) break;
            found = Make(key, {}, true);
        }
        if (found) {
            level = found;
            continue;
        }
        std::unique_ptr<SdlImage> half = level->Halved();
        if (!half) break;
        bytes += std::size_t(half->Width()) * std::size_t(half->Height()) * 4;
        level = half.get();
        Raster& r = rasters[key];
        r.image = std::move(half);
        r.lastUse = frame;
        r.scene = scene;
        auto restRaster = rasters.find(rest);
        if (restRaster != rasters.end()) r.bounds = restRaster->second.bounds;
        Evict(key);
    }
    return level;
}

} // namespace platform
