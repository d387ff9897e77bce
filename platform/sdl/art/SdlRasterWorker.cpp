#include "platform/sdl/art/SdlRasterWorker.h"

#include <algorithm>

#include "engine/runtime/UsableCores.h"
#include "platform/sdl/art/SdlArtBounds.h"
#include "platform/sdl/art/SdlSvgRaster.h"
#include "platform/sdl/art/SdlSvgSizer.h"
#include "platform/sdl/device/SdlTextFile.h"
#include "platform/sdl/jobs/SdlInlineWork.h"

namespace platform {

namespace {
// Guesses that were never needed are thrown away beyond this many.
constexpr std::size_t kKeptResults = 8;
constexpr std::size_t kKeptBytes = std::size_t(24) << 20;
// A drawing whose root cannot be windowed is rasterised whole and cut, up to this size.
constexpr long long kMaxWholePixels = 4096LL * 4096LL;

// `part` of `whole` as a surface of its own (`whole` is freed).
SDL_Surface* Cut(SDL_Surface* whole, const SDL_Rect& part) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
        SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
        SDL_Rect from = part;
        SDL_BlitSurface(whole, &from, out, nullptr);
    }
    SDL_FreeSurface(whole);
    return out;
}
} // namespace

// At a background priority its jobs may have every core: they take only what the frame leaves.
SdlRasterWorker::SdlRasterWorker(bool pictures, int count)
    : makePictures(pictures),
      lane(engine::JobPool::Shared(), count > 0 ? count : std::clamp(engine::UsableCores::Count(), 1, 4)) {}

SdlRasterWorker::~SdlRasterWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        queue.clear();
    }
    lane.Close();
    for (auto& [k, r] : results)
        if (r.output.surface) SDL_FreeSurface(r.output.surface);
}

void SdlRasterWorker::Request(const Key& key, std::string svg, engine::ColourSubstitution substitution,
                              bool kept, bool urgent) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto found = results.find(key);
        if (found != results.end()) {
            found->second.kept = found->second.kept || kept;
            if (!urgent || found->second.done) return;
            // Asked for ahead of time and now needed: to the front, if it is still waiting.
            for (auto q = queue.begin(); q != queue.end(); ++q)
                if (q->key == key) {
                    Job job = std::move(*q);
                    queue.erase(q);
                    queue.push_front(std::move(job));
                    break;
                }
            return;
        }
        DropStale();
        Result& r = results[key];
        r.order = ++requests;
        r.kept = kept;
        Job job{key, std::move(svg), std::move(substitution), {}};
        if (urgent)
            queue.push_front(std::move(job));
        else
            queue.push_back(std::move(job));
    }
    Post();
}

void SdlRasterWorker::Post() {
    if (SdlInlineWork::kThreads) lane.Post([this] { Turn(); });
}

void SdlRasterWorker::Dispose(std::unique_ptr<SdlImage> image) {
    if (!image || !SdlInlineWork::kThreads) return; // without threads, freed here
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (stopping) return; // freed here, as the worker goes
        trash.push_back(std::move(image));
    }
    Post();
}

bool SdlRasterWorker::Has(const Key& key) {
    std::lock_guard<std::mutex> lock(mutex);
    return results.count(key) != 0;
}

bool SdlRasterWorker::Done(const Key& key) {
    std::unique_lock<std::mutex> lock(mutex);
    auto it = results.find(key);
    if (it == results.end()) return false;
    if (!it->second.done && !SdlInlineWork::kThreads && SdlInlineWork::MayStart()) {
        // No threads: the job is made here, while this frame has room for it.
        for (auto q = queue.begin(); q != queue.end(); ++q) {
            if (q->key != key) continue;
            Output out;
            if (!SdlInlineWork::Timed([&] { return MakeStep(*q, out); })) break; // more bands later
            queue.erase(q);
            it->second.output = std::move(out);
            it->second.done = true;
            // As a worker does once it has made one: guesses beyond the few kept give way.
            DropStale();
            it = results.find(key);
            break;
        }
    }
    return it != results.end() && it->second.done;
}

void SdlRasterWorker::CancelQueued(const Key& key) {
    std::lock_guard<std::mutex> lock(mutex);
    auto r = results.find(key);
    if (r != results.end() && r->second.kept) return; // a scene's art, not a guess
    for (auto it = queue.begin(); it != queue.end(); ++it)
        if (it->key == key) {
            results.erase(key);
            queue.erase(it);
            return;
        }
}

SdlRasterWorker::Output SdlRasterWorker::Take(const Key& key) {
    std::unique_lock<std::mutex> lock(mutex);
    auto it = results.find(key);
    if (it == results.end()) return {};
    // Still waiting its turn behind larger ones: done here rather than waited for.
    for (auto q = queue.begin(); q != queue.end(); ++q) {
        if (q->key != key) continue;
        Job job = std::move(*q);
        queue.erase(q);
        results.erase(it);
        lock.unlock();
        return Make(job);
    }
    it->second.taken = true; // not thrown away while it is waited for
    finished.wait(lock, [&] { return it->second.done; });
    Output out = std::move(it->second.output);
    results.erase(it);
    return out;
}

void SdlRasterWorker::DropStale() {
    // Guesses never taken are thrown away, oldest first, beyond a few of them and a few
    // megabytes (a zoom guesses at every drawing's next step).
    auto bytesOf = [](const Output& o) -> std::size_t {
        if (o.image) return std::size_t(o.image->Width()) * std::size_t(o.image->Height()) * 4;
        return o.surface ? std::size_t(o.surface->pitch) * std::size_t(o.surface->h) : 0;
    };
    std::size_t done = 0, bytes = 0;
    for (auto& [k, r] : results)
        if (r.done && !r.kept && !r.taken) {
            ++done;
            bytes += bytesOf(r.output);
        }
    while (done > kKeptResults || (done > 0 && bytes > kKeptBytes)) {
        auto oldest = results.end();
        for (auto it = results.begin(); it != results.end(); ++it)
            if (it->second.done && !it->second.kept && !it->second.taken &&
                (oldest == results.end() || it->second.order < oldest->second.order))
                oldest = it;
        bytes -= bytesOf(oldest->second.output);
        if (oldest->second.output.surface) SDL_FreeSurface(oldest->second.output.surface);
        results.erase(oldest);
        --done;
    }
}

SdlRasterWorker::Output SdlRasterWorker::Rasterise(const Key& key, const std::string& svg,
                                                   const engine::ColourSubstitution& substitution,
                                                   bool pictures) {
    Output out;
    const SDL_FRect bounds = SdlArtBounds::Of(key.path, svg);
    SDL_Rect part = SdlArtBounds::Pixels(bounds, key.width, key.height, key.window);
    // Nothing of the drawing in the window: a transparent speck stands for it.
    if (part.w <= 0 || part.h <= 0)
        part = {key.window.x - key.window.x % 2, key.window.y - key.window.y % 2, 1, 1};
    const bool whole = part.x == 0 && part.y == 0 && part.w == key.width && part.h == key.height;
    std::string windowed;
    if (whole) {
        out.surface = SdlSvgRaster::Rasterise(svg, substitution, key.width, key.height, out.error);
    } else if (SdlSvgSizer::Window(svg, key.width, key.height, part.x, part.y, part.w, part.h, windowed)) {
        out.surface = SdlSvgRaster::Rasterise(windowed, substitution, part.w, part.h, out.error);
    } else if ((long long)key.width * key.height <= kMaxWholePixels) {
        out.surface = SdlSvgRaster::Rasterise(svg, substitution, key.width, key.height, out.error);
        if (out.surface) out.surface = Cut(out.surface, part);
    } else {
        out.error = "too large to rasterise whole, and its root cannot be cut to a window";
    }
    out.part = part;
    if (out.surface && pictures) {
        // No renderer is touched: the picture keeps its pixels and makes no texture.
        out.image = SdlImage::FromSurface(nullptr, out.surface, true);
        out.surface = nullptr;
        if (out.image)
            out.image->SetPart(key.width, key.height, part);
        else
            out.error = SDL_GetError();
    }
    return out;
}

SdlRasterWorker::Output SdlRasterWorker::Make(const Job& job) const {
    if (job.bands) {
        // Begun a band at a time and needed now: the rest is made at once.
        while (!job.bands->Step()) {
        }
        return job.bands->Finish(makePictures);
    }
    std::string read;
    if (job.svg.empty() && (!SdlTextFile::Read(job.key.path, read) || read.empty())) {
        Output out;
        out.error = kUnreadable;
        return out;
    }
    return Rasterise(job.key, job.svg.empty() ? read : job.svg, job.substitution, makePictures);
}

bool SdlRasterWorker::MakeStep(Job& job, Output& out) const {
    if (!job.bands) {
        std::string read;
        if (job.svg.empty() && (!SdlTextFile::Read(job.key.path, read) || read.empty())) {
            out.error = kUnreadable;
            return true;
        }
        auto bands =
            std::make_shared<Bands>(job.key, job.svg.empty() ? std::move(read) : job.svg, job.substitution);
        if (!bands->Banded()) {
            out = Rasterise(job.key, bands->Svg(), job.substitution, makePictures);
            return true;
        }
        job.bands = std::move(bands);
    }
    if (!job.bands->Step()) return false;
    out = job.bands->Finish(makePictures);
    return true;
}

SdlRasterWorker::Bands::Bands(const Key& k, std::string text, engine::ColourSubstitution subst)
    : key(k), svg(std::move(text)), substitution(std::move(subst)) {
    part = SdlArtBounds::Pixels(SdlArtBounds::Of(key.path, svg), key.width, key.height, key.window);
    if (part.w <= 0 || part.h <= 0 || (long long)part.w * part.h < 2 * kBandPixels) return;
    std::string probe;
    if (!SdlSvgSizer::Window(svg, key.width, key.height, part.x, part.y, part.w, 1, probe)) return;
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return;
    rows = int(std::max<long long>(1, kBandPixels / part.w));
    banded = true;
}

bool SdlRasterWorker::Bands::Step() {
    if (!surface || next >= part.h) return true;
    const int h = std::min(rows, part.h - next);
    std::string windowed;
    SDL_Surface* band = nullptr;
    if (SdlSvgSizer::Window(svg, key.width, key.height, part.x, part.y + next, part.w, h, windowed))
        band = SdlSvgRaster::Rasterise(windowed, substitution, part.w, h, error);
    else
        error = "its root cannot be cut to a window";
    if (!band) {
        surface.reset();
        return true;
    }
    SDL_SetSurfaceBlendMode(band, SDL_BLENDMODE_NONE);
    SDL_Rect to{0, next, part.w, h};
    SDL_BlitSurface(band, nullptr, surface.get(), &to);
    SDL_FreeSurface(band);
    next += h;
    return next >= part.h;
}

SdlRasterWorker::Output SdlRasterWorker::Bands::Finish(bool pictures) {
    Output out;
    out.part = part;
    out.error = error;
    if (!surface) return out;
    if (!pictures) {
        out.surface = surface.release();
        return out;
    }
    out.image = SdlImage::FromSurface(nullptr, surface.release(), true);
    if (out.image)
        out.image->SetPart(key.width, key.height, part);
    else
        out.error = SDL_GetError();
    return out;
}

void SdlRasterWorker::Turn() {
    // A turn for every request and every disposal: one that finds nothing (taken here, or
    // cancelled) ends at once.
    std::unique_lock<std::mutex> lock(mutex);
    if (stopping) return;
    if (!trash.empty()) {
        std::vector<std::unique_ptr<SdlImage>> freeing;
        freeing.swap(trash);
        lock.unlock();
        freeing.clear();
        return;
    }
    if (queue.empty()) return;
    Job job = std::move(queue.front());
    queue.pop_front();
    lock.unlock();
    Output out = Make(job);
    lock.lock();
    auto it = results.find(job.key);
    if (it == results.end()) {
        // Cancelled while it was being made.
        if (out.surface) SDL_FreeSurface(out.surface);
        return;
    }
    it->second.done = true;
    it->second.output = std::move(out);
    DropStale();
    finished.notify_all();
}

} // namespace platform
