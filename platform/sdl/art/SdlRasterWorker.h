#pragma once
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/ColourSubstitution.h"
#include "engine/runtime/JobPool.h"
#include "platform/sdl/art/SdlArtKey.h"
#include "platform/sdl/compositor/SdlImage.h"

namespace platform {

// Rasterises drawings the art cache expects to need soon on a lane of the job pool, so a
// growing button, a drawing that has just come to rest or a newly loaded scene's art costs
// its frame nothing. A frame that needs one takes it, waiting if it is not done yet. Guesses
// are dropped once enough newer ones are done; kept requests (a scene's art) stay until taken.
// The pool's threads run at a background priority, so the frame's own thread always comes first.
class SdlRasterWorker {
  public:
    using Key = SdlArtKey;

    // `makePictures`: the thread also turns the surface into a picture that keeps its pixels,
    // ready for the software painter (with a GPU renderer the texture must be made on the main
    // thread).
    // `threads`: how many of its jobs run at once; 0 picks from the cores the process may use
    // (one to four).
    explicit SdlRasterWorker(bool makePictures = false, int threads = 0);
    ~SdlRasterWorker();
    SdlRasterWorker(const SdlRasterWorker&) = delete;
    SdlRasterWorker& operator=(const SdlRasterWorker&) = delete;

    // What Output::error says of a file the thread could not read.
    static constexpr const char* kUnreadable = "the file cannot be read";
    // Empty `svg`: the thread reads the file named by the key itself. `urgent`: a frame needs it
    // now, so it goes before everything asked for ahead of time.
    void Request(const Key& key, std::string svg, engine::ColourSubstitution substitution, bool kept = false,
                 bool urgent = false);
    bool Has(const Key& key);
    // Whether the request is made and waiting to be taken.
    bool Done(const Key& key);
    // Forgets a request the thread has not started on.
    void CancelQueued(const Key& key);
    struct Output {
        SDL_Surface* surface = nullptr;  // without makePictures
        std::unique_ptr<SdlImage> image; // with it
        std::string error;               // when both are null
        // The part of the key's whole raster the output holds (all of it for a whole one).
        SDL_Rect part{0, 0, 0, 0};
    };
    // Waits for the request and hands over what it made.
    Output Take(const Key& key);
    // Lets a thread free a picture: giving a large mapping back costs its frame milliseconds
    // on the main thread (every core the process runs on is told).
    void Dispose(std::unique_ptr<SdlImage> image);

    // What a thread does for a request, also for the main thread: the part of the window that
    // holds any of the drawing, rasterised on its own. `svg` is the drawing's text.
    static Output Rasterise(const Key& key, const std::string& svg,
                            const engine::ColourSubstitution& substitution, bool makePictures);

    // The same raster made a band of rows at a time: where the build has no threads, a large
    // drawing (a scene's background) takes the main thread a band per turn instead of one long
    // frame. Made by Step until it says it is done, then Finish hands it over.
    class Bands {
      public:
        // Fewer pixels than this are made in one go.
        static constexpr long long kBandPixels = 96 * 1024;
        Bands(const Key& key, std::string svg, engine::ColourSubstitution substitution);
        // Whether the drawing is large and its root can be windowed (else Rasterise makes it).
        bool Banded() const { return banded; }
        const std::string& Svg() const { return svg; }
        // Makes the next band; true once every band is made (or one failed).
        bool Step();
        Output Finish(bool makePictures);

      private:
        struct FreeSurface {
            void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
        };
        Key key;
        std::string svg;
        engine::ColourSubstitution substitution;
        SDL_Rect part{0, 0, 0, 0};
        int rows = 0, next = 0;
        bool banded = false;
        std::unique_ptr<SDL_Surface, FreeSurface> surface;
        std::string error;
    };

  private:
    struct Job {
        Key key;
        std::string svg;
        engine::ColourSubstitution substitution;
        // Without threads: a large drawing being made a band per turn (null until started).
        std::shared_ptr<Bands> bands;
    };
    struct Result {
        bool done = false;
        Output output;
        std::uint64_t order = 0;
        bool kept = false;
        bool taken = false; // a Take waits for it
    };
    // On a thread of the pool: frees the pictures in the trash, else makes the next job.
    void Turn();
    // Gives the pool a turn for one more job or trash load (none where the build has no threads).
    void Post();
    Output Make(const Job& job) const;
    // Without threads, one turn's work on `job`: a band of a large drawing, or all of a small
    // one. True once `out` holds what it made.
    bool MakeStep(Job& job, Output& out) const;
    void DropStale();

    std::mutex mutex;
    std::condition_variable finished;
    std::deque<Job> queue;
    std::vector<std::unique_ptr<SdlImage>> trash;
    std::map<Key, Result> results;
    std::uint64_t requests = 0;
    bool stopping = false;
    const bool makePictures;
    engine::JobPool::Lane lane;
};

} // namespace platform
