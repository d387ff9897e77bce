#pragma once
#include <string>

#include "app/AppHooks.h"

namespace app {

// The whole app: command line, SDL, the engine, then a window, a script or the demo.
// `registerScenes` registers the game's scenes (or a test fixture's); the run starts in
// --scene or else `defaultFirstScene`. When that scene is not registered, the app's own start
// screen is shown. Returns the process exit code.
int RunApp(int argc, char** argv, const SceneRegistration& registerScenes,
           const std::string& defaultFirstScene);

} // namespace app
