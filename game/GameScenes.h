#pragma once
#include "engine/runtime/Engine.h"

namespace game {

// Registers every scene of the game with the engine, and joins the parts that cannot include
// each other (the grown-up check in front of the ad services' store link). The app starts on
// the loading screen, whose default target is the main menu.
void RegisterScenes(engine::Engine& engine);
constexpr const char* kFirstScene = "LoadingScene";

} // namespace game
