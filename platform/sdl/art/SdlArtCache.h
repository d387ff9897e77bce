#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/render/ColourSubstitution.h"
#include "platform/sdl/art/SdlArtKey.h"
#include "platform/sdl/art/SdlRasterWorker.h"
#include "platform/sdl/compositor/SdlImage.h"
#include "platform/sdl/jobs/SdlDeferral.h"

namespace platform {

// Art files as pictures the renderer draws: an SVG is rasterised at the pixel size the screen
// needs (with its colour substitution applied to the SVG text first), a PNG is loaded once at
// its own size. Cached by file, size and substitution, within a memory budget. A missing or
// malformed file logs one error naming it and draws nothing.
//
// Only the part of a drawing that holds anything is rasterised (SdlArtBounds), and of a drawing
// larger than the screen (a zoomed-in room) only about what shows: the pictures handed out may
// be parts (SdlImage::Part), which the renderer maps its geometry onto.
//
// A drawing that keeps its size on screen is rasterised at exactly that size, so it is copied
// pixel for pixel; one whose size is animating gets quarter-octave steps, rasterised a few
// times over a tween rather than every frame, until it has kept still for a moment. In the
// middle of play a size at hand serves, scaled, while the one wanted is made on the workers:
// a frame for the screen waits only for a drawing it has nothing of.
class SdlArtCache {
  public:
    explicit SdlArtCache(SDL_Renderer* renderer);
    SdlArtCache(const SdlArtCache&) = delete;
    SdlArtCache& operator=(const SdlArtCache&) = delete;

    // Call before each frame's lookups; pictures handed out stay valid until the next call.
    // In the first frame of a scene every drawing asked for is started at its own size on the
    // worker; later frames take them in as they are done.
    void BeginFrame(bool sceneStart = false);
    // The size of what is drawn on: a drawing larger than it is rasterised only around where it
    // shows.
    void SetTarget(int width, int height);
    // What Get reads of the frame being gathered (the renderer's policy; until then nothing is
    // left out): while it leaves out, a drawing of the scene's start that is not made yet is
    // left out of the frame (Get gives null) instead of waited for; in a live frame (for the
    // screen) what is not made yet is drawn from a size at hand where there is one; in a photo
    // (an off-screen camera's) the sizes at hand serve, scaled, and only a drawing with nothing
    // of it at hand is made.
    void Follow(std::shared_ptr<const SdlDeferral> policy) { deferral = std::move(policy); }
    // Waits for every drawing asked of the workers for a frame and takes them in.
    void FinishPending();
    std::size_t Pending() const { return pending.size(); }
    // How many times a drawing was left out because it was still being made.
    std::uint64_t Deferrals() const { return deferrals; }
    // Once a new scene's first frame has asked for its art: what neither it nor the scene
    // before it drew goes.
    void DropOtherScenes();

    // Who draws a drawing, for its size history: an id no other drawer has had (0: none). Not
    // an address, which a new object may get again: which one it gets depends on what the
    // threads allocated and freed meanwhile, and a new drawer must not inherit an old one's
    // history.
    using UserId = std::uint64_t;

    // `logicalWidth/Height` is the drawing's size at scale 1; `neededWidth/Height` the pixels
    // it covers on screen; `user` is what draws it (a renderer, a graphic), whose size history
    // decides between an exact size and a step. `restWidth/Height`, when known, is the size it
    // has without the scale animations on it (a UI element's own rect): a pop-in or a pulse
    // around it is drawn from that one picture. `shows`, when known, is the part of the drawing
    // on the target (fractions, y from the top). Null when the file cannot be drawn.
    SdlImage* Get(const std::string& path, const engine::ColourSubstitution& substitution, int logicalWidth,
                  int logicalHeight, float neededWidth, float neededHeight, UserId user = 0,
                  float restWidth = 0, float restHeight = 0, const SDL_FRect* shows = nullptr);

    // Readies the rest picture of something that will be drawn scaled down and up around it (a
    // pop-up's part that pops in), with its halvings.
    void PrepareRest(const std::string& path, const engine::ColourSubstitution& substitution, float restWidth,
                     float restHeight);

    // Scale steps of a quarter octave: never more than 19% larger than the drawing shows.
    static float QuantiseScale(float scale);
    static bool IsSvg(const std::string& path);
    // Frames a user's size must stay the same before it is rasterised at that size again.
    static std::uint64_t SettleFrames(int width, int height);

    std::uint64_t Rasterisations() const { return rasterisations; }
    std::size_t Size() const { return rasters.size(); }
    std::size_t Bytes() const { return bytes; }
    void SetMemoryLimit(std::size_t limitBytes) { limit = limitBytes; }
    void Clear();

  private:
    using Key = SdlArtKey;
    struct Raster {
        std::unique_ptr<SdlImage> image;
        std::uint64_t lastUse = 0, scene = 0; // the frame and the scene that drew it last
        SDL_FRect bounds{0, 0, 1, 1};         // where the drawing holds anything
        bool prepared = false;                // made ahead for its scene and not drawn yet
    };
    struct User {
        int width, height;
        std::uint64_t first, since, seen; // first shown, size last changed, last shown
        bool moving, moved;               // its size is changing; it has changed since it was first seen
        bool borrowing;                   // drawn from another size until its own is made
        int growth;                       // sign of the last change of width
        Key ahead;                        // what was last asked of the worker for it
        std::string path, subst;          // the drawing it showed last
        Key stepAsked;                    // the step last made for it while it moves
    };
    // Whether `user` has shown the drawing at this size long enough for an exact raster.
    bool Settled(UserId user, int width, int height, User*& state);
    // The window of a width x height raster worth making for what `shows` (all of it, or
    // about the part on the target for a drawing larger than it).
    SDL_Rect WindowFor(int width, int height, const SDL_FRect* shows) const;
    Key Step(const std::string& path, const std::string& subst, int logicalWidth, int logicalHeight,
             float scale, const SDL_FRect* shows) const;
    // Keeps a whole raster of a large drawing, about the target's size, made and at hand.
    void KeepFallback(const std::string& path, const engine::ColourSubstitution& substitution,
                      int logicalWidth, int logicalHeight);
    // Starts rasterising a picture the coming frames will likely ask for.
    void Prefetch(const Key& key, const engine::ColourSubstitution& substitution, User* user);
    // The halving of the rest picture `image` closest above `ratio` of its size.
    SdlImage* Shrunk(const Key& rest, SdlImage& image, float ratio);
    SdlImage* Use(Raster& r);
    SdlImage* FindExact(const Key& key);
    // A w x h raster of the drawing that holds all of `need` (fractions) of it.
    SdlImage* FindCovering(const std::string& path, const std::string& subst, int w, int h,
                           const SDL_FRect& need);
    // A w x h raster of the drawing in colours other than `subst`, drawn by the last frame or
    // this one, that holds all of `need`; `otherSubst` is set to its substitution.
    SdlImage* OtherColours(const std::string& path, const std::string& subst, int w, int h,
                           const SDL_FRect& need, std::string& otherSubst);
    // The made size of a drawing closest to w x h with both scales within [low, high] that
    // holds all of `need`.
    SdlImage* Nearest(const std::string& path, const std::string& subst, int w, int h, float low, float high,
                      const SDL_FRect& need);
    SdlImage* Make(const Key& key, const engine::ColourSubstitution& substitution, bool svg);
    std::unique_ptr<SdlImage> Rasterise(const Key& key, const engine::ColourSubstitution& substitution,
                                        bool svg);
    bool ReadText(const std::string& path, std::string& text);
    // Starts a drawing on the worker, kept there until it is taken in (once per size).
    // `urgent`: a frame is drawn without it meanwhile.
    void RequestKept(const Key& key, const engine::ColourSubstitution& substitution, bool urgent = false);
    // The key of halving `n` of a rest picture, `width` x `height` pixels.
    static Key Halving(const Key& rest, int n, int width, int height);
    // Takes in the drawings of the scene's start the worker has done (all when `wait`).
    void Harvest(bool wait);
    // Whether the workers' picture of a pending drawing may serve the frame being gathered.
    bool Ready(const Key& key);
    void Forget(std::map<Key, Raster>::iterator it);
    void Evict(const Key& added);

    SDL_Renderer* renderer;
    bool keepPixels;
    std::map<Key, Raster> rasters;
    std::unordered_map<UserId, User> users;
    std::map<std::string, std::string> svgText; // file text, read once
    std::map<std::string, bool> unreadable;     // by file and substitution: logged once, never retried
    SdlRasterWorker worker;
    std::uint64_t frame = 0, scene = 0;
    int targetWidth = 0, targetHeight = 0;
    bool sceneStart = false;
    std::shared_ptr<const SdlDeferral> deferral = SdlDeferral::Never();
    std::set<Key> preparing; // asked for at a scene's start
    std::uint64_t deferrals = 0;
    std::set<Key> pending; // asked of the worker for a frame, not taken in yet
    std::uint64_t rasterisations = 0;
    std::size_t bytes = 0;
    std::size_t limit = std::size_t(96) << 20;
};

} // namespace platform
