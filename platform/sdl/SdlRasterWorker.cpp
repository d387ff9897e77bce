#include "platform/sdl/SdlRasterWorker.h"

#include "platform/sdl/SdlSvgRaster.h"

namespace platform {

namespace {
// Guesses that were never needed are thrown away beyond this many.
constexpr std::size_t kKeptResults = 8;
} // namespace

SdlRasterWorker::~SdlRasterWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        queue.clear();
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
    for (auto& [k, r] : results)
        if (r.surface) SDL_FreeSurface(r.surface);
}

void SdlRasterWorker::Request(const Key& key, std::string svg, engine::ColourSubstitution substitution) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (results.count(key)) return;
        DropStale();
        results[key].order = ++requests;
        queue.push_back({key, std::move(svg), std::move(substitution)});
        if (!thread.joinable()) thread = std::thread([this] { Run(); });
    }
    wake.notify_one();
}

bool SdlRasterWorker::Has(const Key& key) {
    std::lock_guard<std::mutex> lock(mutex);
    return results.count(key) != 0;
}

void SdlRasterWorker::CancelQueued(const Key& key) {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto it = queue.begin(); it != queue.end(); ++it)
        if (it->key == key) {
            results.erase(key);
            queue.erase(it);
            return;
        }
}

SDL_Surface* SdlRasterWorker::Take(const Key& key, std::string& error) {
    std::unique_lock<std::mutex> lock(mutex);
    auto it = results.find(key);
    if (it == results.end()) return nullptr;
    finished.wait(lock, [&] { return it->second.done; });
    SDL_Surface* s = it->second.surface;
    error = it->second.error;
    results.erase(it);
    return s;
}

void SdlRasterWorker::DropStale() {
    std::size_t done = 0;
    for (auto& [k, r] : results)
        done += r.done;
    while (done > kKeptResults) {
        auto oldest = results.end();
        for (auto it = results.begin(); it != results.end(); ++it)
            if (it->second.done && (oldest == results.end() || it->second.order < oldest->second.order))
                oldest = it;
        if (oldest->second.surface) SDL_FreeSurface(oldest->second.surface);
        results.erase(oldest);
        --done;
    }
}

void SdlRasterWorker::Run() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return stopping || !queue.empty(); });
        if (stopping) return;
        Job job = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        std::string error;
        SDL_Surface* s = SdlSvgRaster::Rasterise(job.svg, job.substitution, std::get<2>(job.key),
                                                 std::get<3>(job.key), error);
        lock.lock();
        Result& r = results[job.key];
        r.done = true;
        r.surface = s;
        r.error = error;
        finished.notify_all();
    }
}

} // namespace platform
