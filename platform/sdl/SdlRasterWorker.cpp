/*
 * Makes drawings from SVG text on worker threads, or on the calling thread where there are none. A
 * request puts a job in `queue` and an unfinished entry in `results` under the same key; a worker
 * takes the job, makes it without the lock and marks the entry done, and Take() removes it. One
 * mutex guards both containers, `wake` announces jobs and `finished` announces results. An entry
 * that is not done and has no queued job is therefore being made right now.
 */
#include "platform/sdl/SdlRasterWorker.h"

#include "platform/sdl/SdlInlineWork.h"
#include "platform/sdl/SdlSvgRaster.h"
#include "platform/sdl/SdlTextFile.h"

#include <algorithm>

namespace platform {

namespace {
// Guesses that were never needed are thrown away beyond this many.
constexpr std::size_t kKeptResults = 8;
} // namespace

SdlRasterWorker::SdlRasterWorker(bool pictures, int count) : makePictures(pictures) {
    // hardware_concurrency() may return 0 when the count is unknown; the clamp turns the resulting
    // -1 into one thread. Eight cores give 7, which is cut to 4.
    const unsigned cores = std::thread::hardware_concurrency();
    maxThreads = count > 0 ? std::size_t(count) : std::size_t(std::clamp(int(cores) - 1, 1, 4));
}

SdlRasterWorker::~SdlRasterWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set under the lock, so a worker that has just checked its condition cannot miss the
        // wake-up and sleep on through the join.
        stopping = true;
        queue.clear();
    }
    wake.notify_all();
    for (std::thread& t : threads)
        t.join();
    // Only after the joins: a worker in the middle of a job still stores its output first.
    // Surfaces are raw pointers and need freeing by hand, while pictures free themselves.
    for (auto& [k, r] : results)
        if (r.output.surface) SDL_FreeSurface(r.output.surface);
}

void SdlRasterWorker::Request(const Key& key, std::string svg, engine::ColourSubstitution substitution,
                              bool kept) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto found = results.find(key);
        // A repeated key queues nothing new. It can turn a guess into a kept request, but never
        // the other way round.
        if (found != results.end()) {
            found->second.kept = found->second.kept || kept;
            return;
        }
        DropStale();
        Result& r = results[key];
        r.order = ++requests;
        r.kept = kept;
        queue.push_back({key, std::move(svg), std::move(substitution)});
        // Threads start as the queue grows, up to the limit.
        if (SdlInlineWork::kThreads && threads.size() < std::min(maxThreads, queue.size()))
            threads.emplace_back([this] { Run(); });
    }
    wake.notify_one();
}

bool SdlRasterWorker::Has(const Key& key) {
    std::lock_guard<std::mutex> lock(mutex);
    return results.count(key) != 0;
}

bool SdlRasterWorker::Done(const Key& key) {
    std::unique_lock<std::mutex> lock(mutex);
    auto it = results.find(key);
    if (it == results.end()) return false;
    // Without threads, polling is what gets the work done. The entry stays in `results`, so a
    // later Take() finds it finished.
    if (!it->second.done && !SdlInlineWork::kThreads && SdlInlineWork::MayStart()) {
        // No threads: the job is made here, while this frame has room for it.
        for (auto q = queue.begin(); q != queue.end(); ++q) {
            if (q->key != key) continue;
            Job job = std::move(*q);
            queue.erase(q);
            it->second.output = SdlInlineWork::Timed([&] { return Make(job); });
            it->second.done = true;
            break;
        }
    }
    return it->second.done;
}

void SdlRasterWorker::CancelQueued(const Key& key) {
    std::lock_guard<std::mutex> lock(mutex);
    auto r = results.find(key);
    // Jobs already started or finished are not in the queue, so the loop below leaves them and
    // their entries alone.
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
        // Both records of the request go before the lock is released, so no worker can pick the
        // job up as well. The key is then unknown, and a new Request() for it starts afresh.
        results.erase(it);
        lock.unlock();
        return Make(job);
    }
    // The job has left the queue, so it is either finished, which returns at once, or in a
    // worker's hands.
    finished.wait(lock, [&] { return it->second.done; });
    Output out = std::move(it->second.output);
    results.erase(it);
    return out;
}

// Expects the mutex to be held. Unfinished and kept entries are not counted or dropped: with ten
// finished guesses, the two requested earliest go.
void SdlRasterWorker::DropStale() {
    std::size_t done = 0;
    for (auto& [k, r] : results)
        done += r.done && !r.kept;
    while (done > kKeptResults) {
        auto oldest = results.end();
        for (auto it = results.begin(); it != results.end(); ++it)
            if (it->second.done && !it->second.kept &&
                (oldest == results.end() || it->second.order < oldest->second.order))
                oldest = it;
        if (oldest->second.output.surface) SDL_FreeSurface(oldest->second.output.surface);
        results.erase(oldest);
        --done;
    }
}

// Reads only the job and the constant makePictures, which lets Run() and Take() call it without
// the lock.
SdlRasterWorker::Output SdlRasterWorker::Make(const Job& job) const {
    Output out;
    std::string read;
    if (job.svg.empty() && (!SdlTextFile::Read(std::get<0>(job.key), read) || read.empty())) {
        out.error = kUnreadable;
        return out;
    }
    out.surface = SdlSvgRaster::Rasterise(job.svg.empty() ? read : job.svg, job.substitution,
                                          std::get<2>(job.key), std::get<3>(job.key), out.error);
    if (out.surface && makePictures) {
        // No renderer is touched: the picture keeps its pixels and makes no texture.
        out.image = SdlImage::FromSurface(nullptr, out.surface, true);
        // FromSurface() has taken the surface over, even if it failed, so the pointer is cleared
        // to avoid a second free.
        out.surface = nullptr;
        // SDL keeps its error text per thread, so it is copied here, on the thread where the call
        // failed.
        if (!out.image) out.error = SDL_GetError();
    }
    return out;
}

void SdlRasterWorker::Run() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return stopping || !queue.empty(); });
        // Checked before the queue is touched, because the destructor empties it and front() would
        // then have nothing to return.
        if (stopping) return;
        Job job = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        Output out = Make(job);
        lock.lock();
        Result& r = results[job.key];
        r.done = true;
        r.output = std::move(out);
        // Waiters may be after different keys, so all are woken and each checks its own entry.
        finished.notify_all();
    }
}

} // namespace platform
