#include "platform/sdl/device/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "platform/sdl/device/ProcessMemory.h"

namespace platform {

SdlPlatform::~SdlPlatform() {
    if (imageInitialised) IMG_Quit();
    if (initialised) SDL_Quit();
}

bool SdlPlatform::Init(bool headless, std::string& error) {
    // Before the hints below, SDL's first allocations.
    ProcessMemory::Configure();
    // Touch first: the engine derives mouse button 0 from the first finger itself, so SDL must
    // not fake mouse events from touches or touches from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    Uint32 systems = headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_Init(systems) != 0) {
        error = std::string("SDL would not start: ") + SDL_GetError();
        return false;
    }
    initialised = true;
    int want = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(want) & want) != want)
        engine::Log::Warning(std::string("image formats missing: ") + IMG_GetError());
    imageInitialised = true;
    return true;
}

} // namespace platform
