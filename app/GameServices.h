#pragma once
#include "app/AppHooks.h"

namespace app {

// The platform clients the shipped game talks to through the engine's interfaces: the test
// ad network (its mode from --ads, headless auto-close from --ad-seconds) and the analytics
// client writing analytics.jsonl in the data folder. The engine owns both; they go after its
// scenes.
void InstallGameServices(engine::Engine& engine, AppHooks& hooks);

} // namespace app
