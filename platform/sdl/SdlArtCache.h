#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/render/ColourSubstitution.h"
#include "platform/sdl/SdlImage.h"
#include "platform/sdl/SdlRasterWorker.h"

namespace platform {

// Art files as pictures the renderer draws: an SVG is rasterised at the pixel size the screen
// needs (with its colour substitution applied to the SVG text first), a PNG is loaded once at
// its own size. Cached by file, size and substitution, within a memory budget. A missing or
// malformed file logs one error naming it and draws nothing.
//
// A drawing that keeps its size on screen is rasterised at exactly that size, so it is copied
// pixel for pixel; one whose size is animating gets quarter-octave steps, rasterised a few
// times over a tween rather than every frame, until it has kept still for a moment. The next
// step of a growing drawing and the exact size of one coming to rest are rasterised ahead on
// a worker thread.
class SdlArtCache {
  public:
    explicit SdlArtCache(SDL_Renderer* renderer);
    SdlArtCache(const SdlArtCache&) = delete;
    SdlArtCache& operator=(const SdlArtCache&) = delete;

    // Call before each frame's lookups; pictures handed out stay valid until the next call.
    // In the first frame of a scene every drawing asked for is started at its own size on the
    // worker; later frames take them in as they are done.
    void BeginFrame(bool sceneStart = false);
    // While set, a drawing of the scene's start that is not made yet is left out of the frame
    // (Get gives null) instead of waited for: the renderer sets it while what it gathers lies
    // under a nearly opaque fade.
    void SetDeferral(bool on) { deferring = on; }
    // Set while a frame for the screen is gathered (not a kept picture, not an off-screen
    // camera): a new picture in the place of one of the same size then waits on the worker
    // while the old one stays.
    void SetLive(bool on) { live = on; }
    // Waits for every drawing of the scene's start still being made and takes them in.
    void FinishPending();
    std::size_t Pending() const { return pending.size(); }
    // How many times a drawing was left out because it was still being made.
    std::uint64_t Deferrals() const { return deferrals; }

    // `logicalWidth/Height` is the drawing's size at scale 1; `neededWidth/Height` the pixels
    // it covers on screen; `user` is what draws it (a renderer, a graphic), whose size history
    // decides between an exact size and a step. `restWidth/Height`, when known, is the size it
    // has without the scale animations on it (a UI element's own rect): a pop-in or a pulse
    // around it is drawn from that one picture. Null when the file cannot be drawn.
    SdlImage* Get(const std::string& path, const engine::ColourSubstitution& substitution, int logicalWidth,
                  int logicalHeight, float neededWidth, float neededHeight, const void* user = nullptr,
                  float restWidth = 0, float restHeight = 0);

    // Readies the rest picture of something that will be drawn scaled down and up around it (a
    // pop-up's part that pops in), with its halvings.
    void PrepareRest(const std::string& path, const engine::ColourSubstitution& substitution, float restWidth,
                     float restHeight);

    // Scale steps of a quarter octave: never more than 19% larger than the drawing shows.
    static float QuantiseScale(float scale);
    static bool IsSvg(const std::string& path);
    // Frames a user's size must stay the same before it is rasterised at that size again; a
    // larger picture waits longer, so the worker has it ready in time.
    static std::uint64_t SettleFrames(int width, int height);

    std::uint64_t Rasterisations() const { return rasterisations; }
    std::size_t Size() const { return rasters.size(); }
    std::size_t Bytes() const { return bytes; }
    void SetMemoryLimit(std::size_t limitBytes) { limit = limitBytes; }
    void Clear();

  private:
    struct Raster {
        std::unique_ptr<SdlImage> image;
        std::uint64_t lastUse = 0;
    };
    using Key = std::tuple<std::string, std::string, int, int>; // file, substitution, size
    struct User {
        int width, height;
        std::uint64_t first, since, seen; // first shown, size last changed, last shown
        bool moving, moved;               // its size is changing; it has changed since it was first seen
        bool borrowing;                   // drawn from another size until its own is made
        int growth;                       // sign of the last change of width
        Key ahead;                        // what was last asked of the worker for it
        std::string path, subst;          // the drawing it showed last
    };
    // Whether `user` has shown the drawing at this size long enough for an exact raster.
    bool Settled(const void* user, int width, int height, User*& state);
    Key Step(const std::string& path, const std::string& subst, int logicalWidth, int logicalHeight,
             float scale) const;
    // Starts rasterising a picture the coming frames will likely ask for.
    void Prefetch(const Key& key, const engine::ColourSubstitution& substitution, User* user);
    // The halving of the rest picture `image` closest above `ratio` of its size.
    SdlImage* Shrunk(const Key& rest, SdlImage& image, float ratio);
    SdlImage* Find(const Key& key);
    // The made size of a drawing closest to w x h with both scales within [low, high].
    SdlImage* Nearest(const std::string& path, const std::string& subst, int w, int h, float low, float high);
    SdlImage* Make(const Key& key, const engine::ColourSubstitution& substitution, bool exact);
    std::unique_ptr<SdlImage> Rasterise(const Key& key, const engine::ColourSubstitution& substitution,
                                        bool svg);
    bool ReadText(const std::string& path, std::string& text);
    // Starts a drawing on the worker, kept there until it is taken in (once per size).
    void RequestKept(const Key& key, const engine::ColourSubstitution& substitution);
    // The key of halving `n` of a rest picture, `width` x `height` pixels.
    static Key Halving(const Key& rest, int n, int width, int height);
    // Takes in the drawings of the scene's start the worker has done (all when `wait`).
    void Harvest(bool wait);
    void Evict(const Key& added);

    SDL_Renderer* renderer;
    bool keepPixels;
    std::map<Key, Raster> rasters;
    std::unordered_map<const void*, User> users;
    std::map<std::string, std::string> svgText; // file text, read once
    std::map<std::string, bool> unreadable;     // by file and substitution: logged once, never retried
    SdlRasterWorker worker;
    std::uint64_t frame = 0;
    bool sceneStart = false;
    bool deferring = false, live = false;
    std::uint64_t deferrals = 0;
    std::set<Key> pending; // sizes of the scene's start on the worker
    std::uint64_t rasterisations = 0;
    std::size_t bytes = 0;
    std::size_t limit = std::size_t(256) << 20;
};

} // namespace platform
