/*
 * Starts the game by giving RunApp its first scene and a callback that installs the clients,
 * registers the scenes and adds game fields to the state dump.
 */
#include "app/AppMain.h"
#include "app/GameServices.h"
#include "game/GameScenes.h"
#include "game/album/PhotoStore.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"

int main(int argc, char** argv) {
    return app::RunApp(
        argc, argv,
        [](engine::Engine& engine, app::AppHooks& hooks) {
            app::InstallGameServices(engine, hooks);
            game::RegisterScenes(engine);
            // The functions added here capture nothing, since `hooks` is gone once Run returns;
            // they look the values up when called.
            hooks.state.AddMembers("GameManager", [] { return game::GameManager::StateAsJson(); });
            hooks.state.AddField("SceneNumber", [] {
                return platform::StateValue{(long long)game::LoadingScene::TargetSceneNumber()};
            });
            // The album's photos, newest first, as the album lists them.
            hooks.state.AddField("albumPhotos", [] {
                std::vector<std::string> names;
                // Without a default store the list is simply empty.
                if (game::PhotoStore* store = game::PhotoStore::Default())
                    for (const game::PhotoFile& photo : store->List())
                        names.push_back(photo.name);
                return platform::StateValue{names};
            });
        },
        game::kFirstScene);
}
