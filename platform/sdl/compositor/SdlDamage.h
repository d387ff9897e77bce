#pragma once
#include <SDL.h>

#include <vector>

namespace platform {

class SdlDrawList;
class SdlPainter;

// Where two successive frames may differ, as a few rectangles. Commands are matched between
// the frames by content; the matched ones that keep their order draw the same pixels in both,
// so only the places of the others (where they were and where they are) need painting again.
class SdlDamage {
  public:
    // Regions outside which `next` paints what `prev` left on the target.
    static std::vector<SDL_Rect> Between(const SdlDrawList& prev, const SdlDrawList& next);
    // Widens regions until each holds the whole of every command it touches that the painter
    // cannot clip exactly, then merges what overlaps.
    static void Settle(std::vector<SDL_Rect>& regions, const SdlDrawList& list, const SdlPainter& painter);
    // Adds a rectangle, merging it with the ones it overlaps or nearly does and keeping the
    // count small.
    static void Add(std::vector<SDL_Rect>& regions, const SDL_Rect& r);
    static long long Area(const std::vector<SDL_Rect>& regions);
};

} // namespace platform
