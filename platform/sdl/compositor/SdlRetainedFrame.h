#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/compositor/SdlDrawList.h"

namespace platform {

class SdlVideo;

// The picture on the video target, kept between frames. A software target keeps its pixels,
// so a frame paints only where its draw list differs from the last one; a GPU target is
// painted whole every time. While a fade covers the screen, what lies under it is kept in a
// picture of its own, so each step of the fade blends that picture once instead of painting
// the whole scene again; the little drawn over the fade (a banner) is painted on top.
class SdlRetainedFrame {
  public:
    explicit SdlRetainedFrame(SdlVideo& video) : video(video) {}
    ~SdlRetainedFrame();
    SdlRetainedFrame(const SdlRetainedFrame&) = delete;
    SdlRetainedFrame& operator=(const SdlRetainedFrame&) = delete;

    // Makes the pictures a software target paints on ready and touches every page of them,
    // so the first frames do not pay for the memory coming in.
    void Prepare();
    // Paints `list`, which then holds an earlier frame's commands (ready to be rebuilt).
    void Paint(SdlDrawList& list);
    // The next paint covers the whole target (something else drew on it).
    void Forget() { havePrevious = haveUnder = false; }

    // What the last paint covered: pixels and regions of the scene (the blend of a fade over
    // the kept picture comes on top and is not counted).
    long long PixelsPainted() const { return pixelsPainted; }
    // Where the target changed in the last paint (all of it under a fade's step).
    const std::vector<SDL_Rect>& Changed() const { return changed; }
    std::size_t RegionsPainted() const { return regionsPainted; }
    bool PaintedUnderVeil() const { return paintedUnder; }
    // The commands of the last paint.
    const SdlDrawList& Shown() const { return previous; }

  private:
    void PaintUnderVeils(SdlDrawList& list, SdlDrawList::Veil veil, SDL_Surface* target);
    void PaintDirect(SdlDrawList& list, SDL_Surface* target);
    // Paints `list` on `surface` where it differs from `before` (all of it when `whole`).
    void PaintChanges(SDL_Surface* surface, const SdlDrawList& before, const SdlDrawList& list, bool whole);
    std::vector<SDL_Rect> Changes(const SdlDrawList& before, const SdlDrawList& list, SDL_Surface* surface);
    void PaintRegions(SDL_Surface* surface, const SdlDrawList& list, std::vector<SDL_Rect> regions);

    SdlVideo& video;
    SdlDrawList previous;  // what the target shows
    SdlDrawList underList; // what `under` shows
    SdlDrawList scratch, overlay;
    SDL_Surface* under = nullptr;
    bool havePrevious = false, haveUnder = false, shownUnder = false, paintedUnder = false;
    const SDL_Surface* previousTarget = nullptr;
    long long pixelsPainted = 0;
    std::vector<SDL_Rect> changed;
    std::size_t regionsPainted = 0;
};

} // namespace platform
