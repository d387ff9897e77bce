/*
 * Listens to the engine's scene-loaded signal from Start until Stop, and sends the name of each
 * scene loaded in between to analytics.
 */
#include "game/activity/SceneLoadReport.h"

#include <string>

#include "engine/runtime/Engine.h"
#include "game/services/AnalyticsReport.h"

namespace game::activity {

void SceneLoadReport::Start() {
    connection = engine::Engine::Get().sceneLoaded.Connect([](const std::string& sceneName) {
        AnalyticsReport::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GameScene, sceneName);
    });
}

void SceneLoadReport::Stop() {
    connection.Disconnect();
}

} // namespace game::activity
