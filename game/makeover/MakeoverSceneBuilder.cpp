#include "game/makeover/MakeoverSceneBuilder.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "game/album/PhotoCameraBuilder.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/SceneKit.h"
#include "game/makeover/MakeoverArt.h"
#include "game/makeover/MakeoverFaceBuilder.h"
#include "game/makeover/MakeoverInterfaceBuilder.h"
#include "game/makeover/MakeoverLayout.h"
#include "game/makeover/MakeoverScript.h"
#include "game/makeover/MakeoverToolsBuilder.h"

namespace game {

using namespace engine;

void BuildMakeoverScene(Scene& scene) {
    Camera* camera = kit::MainCamera(scene);
    camera->orthographicSize = makeover::kOrthographicSize;
    camera->transform()->SetPosition({0, makeover::kCameraY, -10});
    MakeoverScript* makeover = camera->gameObject()->AddComponent<MakeoverScript>();
    makeover->completeSound = kit::Clip("sparkle");
    makeover->endSound = kit::Clip("fanfare");
    makeover->starSound = kit::Clip("chime");
    makeover->taskCompleteSound = kit::Clip("pop");

    kit::Background("makeover/bg_makeover.svg");
    // In front of the girl and behind the trays: it hides the close-up's cut edge.
    makeover::Place("VanityFront", "makeover/vanity_front.svg", nullptr, {0, makeover::kVanityY, 0},
                    SortingLayer::DefaultLayer, makeover::kVanityOrder);
    BuildMakeoverTools(*makeover);
    BuildMakeoverFace(*makeover);

    Canvas* canvas = kit::UICanvas(scene);
    EnableDisableItems* lock =
        scene.CreateGameObject("EnableDisableItems")->AddComponent<EnableDisableItems>();
    lock->disableMultiTouch = true;
    BuildMakeoverInterface(*makeover, *canvas, *lock);

    // A photo of the finished look, offered with the Next button.
    PhotoCameraSetup photo;
    // Her whole head with the buns and a little of the vanity either side.
    photo.lookAt = {0, 1.2f, 0};
    photo.size = 5.2f;
    photo.buttonAt = {-180, 440};
    Ref<GameObject> next = makeover->nextButton;
    photo.shownWhen = [next] {
        const Button* b = next ? next->GetComponent<Button>() : nullptr;
        return b && next->activeSelf() && b->interactable;
    };
    BuildActivityCamera(scene, canvas->transform(), photo);

    kit::Manager(scene);
    kit::Sound(scene);
    BackgroundMusic::Play(MusicPiece::Makeover);
    kit::Fader(scene);
    // The girl is dressed before the first frame, so lipsticks and hair find her lips and hair.
    makeover->CustomizeGirl();
}

} // namespace game
