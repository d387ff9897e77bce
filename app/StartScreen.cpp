#include "app/StartScreen.h"

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"

namespace app {
using namespace engine;

void StartScreen::Build(Scene& scene) {
    GameObject* camObj = scene.CreateGameObject("Main Camera");
    camObj->tag = "MainCamera";
    camObj->AddComponent<Camera>();
}

} // namespace app
