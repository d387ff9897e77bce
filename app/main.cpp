#include "app/AppMain.h"
#include "app/GameServices.h"
#include "game/GameScenes.h"
#include "game/core/GameManager.h"

int main(int argc, char** argv) {
    return app::RunApp(
        argc, argv,
        [](engine::Engine& engine, app::AppHooks& hooks) {
            app::InstallGameServices(engine, hooks);
            game::RegisterScenes(engine);
            hooks.state.AddMembers("GameManager", [] { return game::GameManager::StateAsJson(); });
        },
        game::kFirstScene);
}
