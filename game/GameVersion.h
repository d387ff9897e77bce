#pragma once

namespace game {
// Shown in the log at start-up and in the state dump.
inline constexpr const char* kGameVersion = "0.1.0";
const char* GameVersion();
} // namespace game
