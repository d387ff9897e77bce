#include "platform/sdl/device/ProcessMemory.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {
#if defined(__SANITIZE_ADDRESS__)
#define PETAL_OWN_MAPPINGS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PETAL_OWN_MAPPINGS 0
#endif
#endif
// The sanitizer build keeps the C library's blocks, which it checks.
#if !defined(PETAL_OWN_MAPPINGS) && defined(__linux__)
#define PETAL_OWN_MAPPINGS 1
#elif !defined(PETAL_OWN_MAPPINGS)
#define PETAL_OWN_MAPPINGS 0
#endif

#if PETAL_OWN_MAPPINGS
// Every block handed to SDL starts 16 bytes after a header saying where it came from, so the
// payload keeps malloc's alignment.
struct Header {
    std::uint64_t from;
    std::uint64_t size; // mapped: the whole mapping; heap: the payload
};
static_assert(sizeof(Header) == 16);
constexpr std::uint64_t kMapped = 0x7069632d6d617070ULL, kHeap = 0x7069632d68656170ULL;

Header* HeaderOf(void* p) {
    return reinterpret_cast<Header*>(static_cast<char*>(p) - sizeof(Header));
}

void* Allocate(std::size_t n) {
    if (n >= ProcessMemory::kOwnMappingBytes) {
        const std::size_t total = n + sizeof(Header);
        void* m = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m == MAP_FAILED) return nullptr;
        *static_cast<Header*>(m) = {kMapped, total};
        return static_cast<char*>(m) + sizeof(Header);
    }
    void* h = std::malloc(n + sizeof(Header));
    if (!h) return nullptr;
    *static_cast<Header*>(h) = {kHeap, n};
    return static_cast<char*>(h) + sizeof(Header);
}

void Free(void* p) {
    if (!p) return;
    Header* h = HeaderOf(p);
    if (h->from == kMapped)
        munmap(h, h->size);
    else if (h->from == kHeap)
        std::free(h);
    else
        std::free(p); // SDL's own, from before Configure
}

void* Calloc(std::size_t count, std::size_t size) {
    if (size && count > SIZE_MAX / size) return nullptr;
    const std::size_t n = count * size;
    void* p = Allocate(n);
    // Fresh mappings are zero already.
    if (p && n < ProcessMemory::kOwnMappingBytes) std::memset(p, 0, n);
    return p;
}

void* Realloc(void* p, std::size_t n) {
    if (!p) return Allocate(n);
    Header* h = HeaderOf(p);
    if (h->from != kMapped && h->from != kHeap) return std::realloc(p, n);
    const std::size_t old = h->from == kMapped ? h->size - sizeof(Header) : h->size;
    if (h->from == kHeap && n < ProcessMemory::kOwnMappingBytes) {
        void* moved = std::realloc(h, n + sizeof(Header));
        if (!moved) return nullptr;
        static_cast<Header*>(moved)->size = n;
        return static_cast<char*>(moved) + sizeof(Header);
    }
    if (h->from == kMapped && n >= ProcessMemory::kOwnMappingBytes) {
        void* moved = mremap(h, h->size, n + sizeof(Header), MREMAP_MAYMOVE);
        if (moved == MAP_FAILED) return nullptr;
        static_cast<Header*>(moved)->size = n + sizeof(Header);
        return static_cast<char*>(moved) + sizeof(Header);
    }
    void* fresh = Allocate(n);
    if (!fresh) return nullptr;
    std::memcpy(fresh, p, old < n ? old : n);
    Free(p);
    return fresh;
}
#endif
} // namespace

void ProcessMemory::Configure() {
#if defined(__GLIBC__)
    // The C library's own large blocks (a canvas's pixels) likewise: a fixed threshold, which
    // it would otherwise raise after each large free until such blocks came from the heaps.
    mallopt(M_MMAP_THRESHOLD, int(kOwnMappingBytes));
#endif
#if PETAL_OWN_MAPPINGS
    static const bool set = SDL_SetMemoryFunctions(Allocate, Calloc, Realloc, Free) == 0;
    (void)set;
#endif
}

bool ProcessMemory::Configured() {
#if PETAL_OWN_MAPPINGS
    SDL_malloc_func m = nullptr;
    SDL_calloc_func c = nullptr;
    SDL_realloc_func r = nullptr;
    SDL_free_func f = nullptr;
    SDL_GetMemoryFunctions(&m, &c, &r, &f);
    return m == Allocate;
#else
    return false;
#endif
}

namespace {
// Before main, so no SDL allocation is ever made with the C library's functions and freed with
// ours.
[[maybe_unused]] const bool configuredAtStart = (ProcessMemory::Configure(), true);
} // namespace

void ProcessMemory::GiveBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace platform
