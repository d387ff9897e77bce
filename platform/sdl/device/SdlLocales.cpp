/*
 * Copies SDL's list of locales into language tags, keeping its order.
 */
#include "platform/sdl/device/SdlLocales.h"

#include <SDL.h>

namespace platform {

std::vector<std::string> PreferredLocales() {
    std::vector<std::string> tags;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) return tags;
    // The list ends at an entry without a language; country may be null.
    for (const SDL_Locale* l = list; l->language; ++l)
        tags.push_back(l->country ? std::string(l->language) + "-" + l->country : std::string(l->language));
    SDL_free(list);
    return tags;
}

} // namespace platform
