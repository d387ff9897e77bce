#pragma once

namespace engine {

// Two tiers of errors. Bad data from a scene, a file or the player is logged and the game goes
// on. A broken invariant inside the engine is a programmer's mistake: ENGINE_ASSERT stops the
// program at once, in every build, saying what broke and where, so the first test that reaches
// it shows the fault instead of a crash somewhere later.
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);

} // namespace engine

#define ENGINE_ASSERT(condition, message)                                                                    \
    ((condition) ? void(0) : ::engine::AssertFailed(#condition, message, __FILE__, __LINE__))
