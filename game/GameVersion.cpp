/*
 * Returns the header's version constant through an ordinary function call.
 */
#include "game/GameVersion.h"

namespace game {
const char* GameVersion() {
    return kGameVersion;
}
} // namespace game
