#include "app/AppMain.h"
#include "app/GameServices.h"
#include "game/GameScenes.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"

int main(int argc, char** argv) {
    return app::RunApp(
        argc, argv,
        [](engine::Engine& engine, app::AppHooks& hooks) {
            app::InstallGameServices(engine, hooks);
            game::RegisterScenes(engine);
            hooks.state.AddMembers("GameManager", [] { return game::GameManager::StateAsJson(); });
            hooks.state.AddField("SceneNumber", [] {
                return platform::StateValue{(long long)game::LoadingScene::TargetSceneNumber()};
            });
        },
        game::kFirstScene);
}
