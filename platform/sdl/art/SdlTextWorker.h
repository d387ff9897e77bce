#pragma once
#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

#include "engine/runtime/JobPool.h"
#include "engine/ui/TextFit.h"
#include "platform/sdl/compositor/SdlImage.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

// Renders lines of text on a lane of the job pool, one job at a time, with font handles of its
// own (a font handle serves one thread at a time), so a scene's texts can be made while a fade
// still hides them. It also fits a label to its box there, and then makes the lines of the fit.
class SdlTextWorker {
  public:
    using Key = std::tuple<std::string, int, bool, std::uint32_t>; // text, pixel size, bold, 0xRRGGBB
    // Text and the fit request in whole pixels: size, minimum, width, height, bold, line spacing.
    using FitKey = std::tuple<std::string, int, int, int, int, bool, float>;
    static engine::TextFitRequest RequestOf(const FitKey& key);

    // `makePictures`: the thread also makes the picture the software painter draws (with a
    // GPU renderer the texture is made on the main thread from the surface).
    SdlTextWorker(std::string regularPath, std::string boldPath, bool makePictures);
    ~SdlTextWorker();
    SdlTextWorker(const SdlTextWorker&) = delete;
    SdlTextWorker& operator=(const SdlTextWorker&) = delete;

    void Request(const Key& key);
    bool Done(const Key& key);
    struct Output {
        SDL_Surface* surface = nullptr;  // without makePictures
        std::unique_ptr<SdlImage> image; // with it
    };
    // Waits for the request and hands over what it made (nothing for an unknown key).
    Output Take(const Key& key);

    // Fits the text, then makes each of its lines in 0xRRGGBB `rgb` (taken as lines, by Key).
    void RequestFit(const FitKey& key, std::uint32_t rgb);
    bool FitDone(const FitKey& key);
    // Waits for the fit and hands it over (an empty layout for an unknown key).
    engine::TextLayout TakeFit(const FitKey& key);

    // Opening and closing font handles share the font library, so every thread does it
    // under this lock.
    static std::mutex& FontLock();

  private:
    class Ruler;
    struct Job {
        bool fit = false;
        Key line;
        FitKey text;
        std::uint32_t rgb = 0;
    };
    // On a thread of the pool: the next job of the queue.
    void Turn();
    void Post();
    Output Make(const Key& key);
    void MakeFit(const FitKey& key, std::uint32_t rgb, std::unique_lock<std::mutex>& lock);
    // Without threads: runs the queued job for this line (or this fit) on the calling, main,
    // thread; false when there is none. Called and returns with `lock` held.
    bool MakeQueued(const Key* line, const FitKey* text, std::unique_lock<std::mutex>& lock);
    TTF_Font* Font(int pixelSize, bool bold);

    const std::string regularPath, boldPath;
    const bool makePictures;
    std::map<std::pair<int, bool>, TTF_Font*> fonts; // the worker's own
    std::mutex mutex;
    std::condition_variable finished;
    std::deque<Job> queue;
    struct Result {
        bool done = false;
        Output output;
    };
    std::map<Key, Result> results;
    struct Fitted {
        bool done = false;
        engine::TextLayout layout;
    };
    std::map<FitKey, Fitted> fits;
    bool stopping = false;
    engine::JobPool::Lane lane{engine::JobPool::Shared(), 1};
};

} // namespace platform
