#include <doctest/doctest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/driver/FrameProfile.h"
#include "platform/sdl/device/ProcessMemory.h"

using platform::FrameProfile;
using platform::ProcessMemory;

TEST_CASE("pictures made on another thread go back to the system once freed, gaps or no gaps") {
    if (!ProcessMemory::Configured()) {
        MESSAGE("SKIPPED: SDL keeps the C library's allocations here (a sanitizer build)");
        return;
    }
    // As the art workers do, twice over: pictures, each followed by a small block that outlives
    // it (so no heap could give the pictures back by shrinking from its end), freed on this
    // thread. The C library takes the first round's from the system; having seen them freed, it
    // keeps the second round's in the worker's heap.
    std::vector<void*> small;
    double held = 0, after = 0;
    for (int round = 0; round < 2; ++round) {
        std::vector<SDL_Surface*> pictures;
        bool made = true;
        std::thread worker([&] {
            for (int i = 0; i < 16 && made; ++i) {
                SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1024, 1024, 32, SDL_PIXELFORMAT_ARGB8888);
                made = s != nullptr;
                if (s) SDL_FillRect(s, nullptr, 0xff336699u);
                pictures.push_back(s);
                small.push_back(SDL_malloc(64));
            }
        });
        worker.join();
        REQUIRE(made);
        held = FrameProfile::ResidentMegabytes();
        for (SDL_Surface* s : pictures)
            SDL_FreeSurface(s);
        after = FrameProfile::ResidentMegabytes();
    }
    // Sixteen pictures of 4 MB were held, and none of it stays.
    CHECK(after < held - 48);
    for (void* p : small)
        SDL_free(p);
}

TEST_CASE("a canvas's pixels, the C library's own large blocks, go back once freed too") {
#if defined(__GLIBC__)
    if (!ProcessMemory::Configured()) {
        MESSAGE("SKIPPED: the blocks are a sanitizer's here");
        return;
    }
    std::vector<void*> small;
    double held = 0, after = 0;
    for (int round = 0; round < 2; ++round) {
        std::vector<std::vector<std::uint8_t>> canvases;
        for (int i = 0; i < 16; ++i) {
            canvases.emplace_back(std::size_t(4) << 20, std::uint8_t(i));
            small.push_back(std::malloc(64));
        }
        held = FrameProfile::ResidentMegabytes();
        canvases.clear();
        after = FrameProfile::ResidentMegabytes();
    }
    CHECK(after < held - 48);
    for (void* p : small)
        std::free(p);
#else
    MESSAGE("SKIPPED: another C library");
#endif
}
