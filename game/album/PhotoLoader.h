#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/runtime/WorkerPool.h"
#include "game/album/PhotoFile.h"

namespace game {

class PhotoStore;

// The album's pictures, read on worker threads so no frame waits for a file or a decode:
// each frame the album says which thumbnails and full photos it shows or will show next, most
// needed first; the loader starts what is missing, takes in what the workers finished, and lets
// go of what is no longer asked for (keeping a few thumbnails for scrolling back). So memory
// stays bounded however many photos there are.
class PhotoLoader {
  public:
    enum class Kind { Thumbnail, Full };
    struct Request {
        PhotoFile photo;
        Kind kind;
    };

    static constexpr std::size_t kKeptThumbnails = 48;
    static constexpr std::size_t kKeptFull = 3;
    static constexpr std::size_t kInFlight = 6;

    explicit PhotoLoader(PhotoStore& store, int threads = 0);
    ~PhotoLoader();
    PhotoLoader(const PhotoLoader&) = delete;
    PhotoLoader& operator=(const PhotoLoader&) = delete;

    // What is wanted now, most needed first; replaces the last wish.
    void Want(std::vector<Request> wanted);
    // The picture once it has arrived, else null.
    engine::Texture2DPtr Get(const PhotoFile& photo, Kind kind) const;
    // Takes in finished work, lets go of pictures no longer wanted and starts more work.
    // Once a frame, on the main thread. True when a picture arrived or went.
    bool Poll();
    // Forgets every picture and request; work on the way is dropped when it comes back.
    void Clear();

    // A photo that would not decode (the store has marked it already).
    std::function<void(const PhotoFile&)> onDamaged;

    // Bytes of the pixels the loader holds.
    std::size_t PixelBytes() const;
    std::size_t HeldCount() const { return pictures.size(); }
    // Requests started whose result has not come back.
    std::size_t Busy() const { return inFlight.size(); }

  private:
    struct Held {
        engine::Texture2DPtr texture;
        Kind kind;
        std::uint64_t lastWanted = 0;
    };
    struct Outcome;
    // A worker's result, taken in on the main thread in the order the work was started.
    struct Arrival {
        std::uint64_t order = 0;
        std::uint64_t generation = 0;
        std::string key;
        PhotoFile photo;
        Kind kind;
        std::string thumbPath;
        std::shared_ptr<Outcome> outcome;
    };
    static std::string KeyOf(const PhotoFile& photo, Kind kind);
    void Start(const Request& request);
    void TakeIn(const Arrival& arrival);
    void LetGo();

    PhotoStore& store;
    std::unordered_map<std::string, Held> pictures;
    std::set<std::string> inFlight;
    std::vector<Request> wanted;
    std::vector<Arrival> arrived;
    std::uint64_t wish = 0;
    std::uint64_t generation = 0;
    std::uint64_t started = 0;
    bool changed = false;
    // Last, so it goes first: no job's done can run into a loader that is half gone.
    std::unique_ptr<engine::WorkerPool> pool;
};

} // namespace game
