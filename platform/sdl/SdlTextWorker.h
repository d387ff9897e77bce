#pragma once
#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>

#include "platform/sdl/SdlImage.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

// Renders lines of text on a thread of its own, with font handles of its own (a font handle
// serves one thread), so a scene's texts can be made while a fade still hides them.
class SdlTextWorker {
  public:
    using Key = std::tuple<std::string, int, bool, std::uint32_t>; // text, pixel size, bold, 0xRRGGBB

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

    // Opening and closing font handles share the font library, so every thread does it
    // under this lock.
    static std::mutex& FontLock();

  private:
    struct Result {
        bool done = false;
        Output output;
    };
    void Run();
    Output Make(const Key& key);
    // Without threads: makes a queued line on the calling (main) thread.
    void MakeInline(std::map<Key, Result>::iterator it);
    TTF_Font* Font(int pixelSize, bool bold);

    const std::string regularPath, boldPath;
    const bool makePictures;
    std::map<std::pair<int, bool>, TTF_Font*> fonts; // the thread's own
    std::mutex mutex;
    std::condition_variable wake, finished;
    std::deque<Key> queue;
    std::map<Key, Result> results;
    bool stopping = false;
    std::thread thread;
};

} // namespace platform
