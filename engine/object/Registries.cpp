/*
 * Hands out component kind numbers, counting up from zero across the process.
 */
#include "engine/object/Registries.h"

#include <atomic>

namespace engine {

Registries::~Registries() = default;

std::size_t Registries::NextKind() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

} // namespace engine
