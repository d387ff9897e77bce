/*
 * Assembles a placeholder scene from shared kit pieces: a backdrop, a title and a button that
 * loads the given scene.
 */
#include "game/core/StandInScene.h"

#include "game/core/LoadingScene.h"
#include "game/core/SceneKit.h"

namespace game {

using namespace engine;

void BuildStandInScene(Scene& scene, const std::string& title, int nextSceneNumber) {
    kit::MainCamera(scene);
    kit::Background("bg/bg_activity_select.svg");
    Canvas* canvas = kit::UICanvas(scene);
    kit::UIText("SceneTitle", canvas->transform(), title, {0, 120}, {1400, 160}, 96, kit::colour::Plum);
    // The number is captured by value because the press comes long after this function has
    // returned.
    kit::TextButton("NextButton", canvas->transform(), "ui/plate_pink.svg", "Next", {0, -160}, {420, 130},
                    [nextSceneNumber] { LoadingScene::LoadScene(nextSceneNumber); });
    kit::Manager(scene);
    kit::Sound(scene);
    kit::Fader(scene);
}

} // namespace game
