#pragma once

namespace engine {
class Scene;
}

namespace app {

// What the app shows when no game scene is registered to start in: the title over the
// menu background, so a build without the game still opens to something.
struct StartScreen {
    static constexpr const char* kSceneName = "StartScreen";
    static void Build(engine::Scene& scene);
};

} // namespace app
