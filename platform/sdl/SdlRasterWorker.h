#pragma once
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>

#include "engine/assets/ColourSubstitution.h"
#include "platform/sdl/SdlImage.h"

namespace platform {

// Rasterises drawings the art cache expects to need soon on a thread of its own, so a
// growing button or a drawing that has just come to rest costs its frame nothing. A frame
// that needs one takes it, waiting if it is not done yet: what is drawn never depends on how
// fast the thread was, only how long the frame waited.
class SdlRasterWorker {
  public:
    using Key = std::tuple<std::string, std::string, int, int>; // file, substitution, size

    // `makePictures`: the thread also turns the surface into a picture that keeps its pixels,
    // ready for the software painter (with a GPU renderer the texture must be made on the main
    // thread).
    explicit SdlRasterWorker(bool makePictures = false) : makePictures(makePictures) {}
    ~SdlRasterWorker();
    SdlRasterWorker(const SdlRasterWorker&) = delete;
    SdlRasterWorker& operator=(const SdlRasterWorker&) = delete;

    void Request(const Key& key, std::string svg, engine::ColourSubstitution substitution);
    bool Has(const Key& key);
    // Forgets a request the thread has not started on.
    void CancelQueued(const Key& key);
    struct Output {
        SDL_Surface* surface = nullptr;  // without makePictures
        std::unique_ptr<SdlImage> image; // with it
        std::string error;               // when both are null
    };
    // Waits for the request and hands over what it made.
    Output Take(const Key& key);

  private:
    struct Job {
        Key key;
        std::string svg;
        engine::ColourSubstitution substitution;
    };
    struct Result {
        bool done = false;
        Output output;
        std::uint64_t order = 0;
    };
    void Run();
    Output Make(const Job& job) const;
    void DropStale();

    std::mutex mutex;
    std::condition_variable wake, finished;
    std::deque<Job> queue;
    std::map<Key, Result> results;
    std::thread thread;
    std::uint64_t requests = 0;
    bool stopping = false;
    const bool makePictures;
};

} // namespace platform
