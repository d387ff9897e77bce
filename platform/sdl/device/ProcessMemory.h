#pragma once
#include <cstddef>

namespace platform {

// Pictures come and go in megabytes, made on the art workers and freed on the main thread:
// left to the C library, a freed one stays with the process as a gap in a thread's heap (two
// thirds of the dress-up's peak were such gaps). So SDL's allocations, which hold every
// picture's pixels (also the rasteriser's), take blocks of kOwnMappingBytes and more straight
// from the system, and a freed picture goes straight back to it; the C library is told to do
// the same with its own large blocks (canvas pixels, readable art).
class ProcessMemory {
  public:
    // Done before main, and again harmlessly by SdlPlatform (SDL's own blocks from before it
    // would still be freed right). Not in a sanitizer build, which checks the C library's.
    static void Configure();
    // Whether SDL's allocations go through here.
    static bool Configured();
    // Hands what the C library holds free back to the system (a scene change, under black).
    static void GiveBack();

    static constexpr std::size_t kOwnMappingBytes = 256 * 1024;
};

} // namespace platform
