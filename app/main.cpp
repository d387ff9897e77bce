#include <cstdio>

#include "game/GameVersion.h"
#include "platform/sdl/SdlVersion.h"

int main() {
    std::printf("Petal Salon %s (%s)\n", game::GameVersion(), platform::SdlVersion().c_str());
    return 0;
}
