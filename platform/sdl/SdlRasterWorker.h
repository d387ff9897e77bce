#pragma once
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/render/ColourSubstitution.h"
#include "platform/sdl/SdlImage.h"

namespace platform {

// Rasterises drawings the art cache expects to need soon on threads of their own, so a
// growing button, a drawing that has just come to rest or a newly loaded scene's art costs
// its frame nothing. A frame that needs one takes it, waiting if it is not done yet. Guesses
// are dropped once enough newer ones are done; kept requests (a scene's art) stay until taken.
class SdlRasterWorker {
  public:
    using Key = std::tuple<std::string, std::string, int, int>; // file, substitution, size

    // `makePictures`: the thread also turns the surface into a picture that keeps its pixels,
    // ready for the software painter (with a GPU renderer the texture must be made on the main
    // thread).
    // `threads`: how many run at most; 0 picks from the machine's cores (one to four).
    explicit SdlRasterWorker(bool makePictures = false, int threads = 0);
    ~SdlRasterWorker();
    SdlRasterWorker(const SdlRasterWorker&) = delete;
    SdlRasterWorker& operator=(const SdlRasterWorker&) = delete;

    // What Output::error says of a file the thread could not read.
    static constexpr const char* kUnreadable = "the file cannot be read";
    // Empty `svg`: the thread reads the file named by the key itself.
    void Request(const Key& key, std::string svg, engine::ColourSubstitution substitution, bool kept = false);
    bool Has(const Key& key);
    // Whether the request is made and waiting to be taken.
    bool Done(const Key& key);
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
        bool kept = false;
    };
    void Run();
    Output Make(const Job& job) const;
    void DropStale();

    std::mutex mutex;
    std::condition_variable wake, finished;
    std::deque<Job> queue;
    std::map<Key, Result> results;
    std::vector<std::thread> threads;
    std::size_t maxThreads;
    std::uint64_t requests = 0;
    bool stopping = false;
    const bool makePictures;
};

} // namespace platform
