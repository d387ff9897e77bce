#pragma once
#include <SDL.h>

#include "platform/sdl/compositor/SdlDrawCommand.h"

namespace platform {

class SdlDrawList;

// Puts a draw list's pixels on a target.
class SdlPainter {
  public:
    virtual ~SdlPainter() = default;
    // Paints the commands that touch `region`, clipped to it: the pixels inside come out as
    // a paint of the whole list would leave them, given ClipsExactly.
    virtual void Paint(const SdlDrawList& list, const SDL_Rect& region) = 0;
    // Whether the command's pixels under any clip are those it paints unclipped. When not,
    // a region must hold all of it or none.
    virtual bool ClipsExactly(const SdlDrawCommand& c) const = 0;
};

} // namespace platform
