/*
 * Asks the loaded library for its version, not the headers compiled against.
 */
#include "platform/sdl/device/SdlVersion.h"

#include <SDL.h>

namespace platform {
std::string SdlVersion() {
    SDL_version v;
    SDL_GetVersion(&v);
    return "SDL " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}
} // namespace platform
