#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "platform/app/AppOptions.h"
#include "platform/driver/StateDump.h"
#include "platform/sdl/SdlRenderer.h"

namespace app {

// What a scene registration gets besides the engine: the command line (the test ad network
// reads --ads and --ad-seconds from it), the state dump to add the game's fields to, and the
// last drawing pass (ad overlays go there, above everything else). Clients it installs (the
// ad network, analytics) belong to the engine.
struct AppHooks {
    const platform::AppOptions& options;
    platform::StateDump& state;
    platform::SdlRenderer& renderer;
};

using SceneRegistration = std::function<void(engine::Engine&, AppHooks&)>;

} // namespace app
