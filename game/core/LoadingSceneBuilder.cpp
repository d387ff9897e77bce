#include "game/core/LoadingSceneBuilder.h"

#include "engine/animation/AnimationClips.h"
#include "engine/animation/Animator.h"
#include "game/core/LoadingScene.h"
#include "game/core/SceneKit.h"

namespace game {

using namespace engine;

void BuildLoadingScene(Scene& scene) {
    kit::MainCamera(scene);
    kit::Background("bg/bg_loading.svg");
    Canvas* canvas = kit::UICanvas(scene);
    Transform* root = canvas->transform();

    // The bar's parent carries the gentle pulse the loading screen switches on.
    RectTransform* barRoot = kit::Rect("LoadingBarRoot", root, kit::anchor::Centre, {0, -300}, {1000, 80});
    Animator* pulse = barRoot->gameObject()->AddComponent<Animator>();
    pulse->AddState("Pulse", AnimationClips::Pulse(1.03f, 1.2f));
    pulse->SetDefaultState("Pulse");
    pulse->SetEnabled(false);
    kit::UIImage("LoadingBarFrame", barRoot, "bg/loading_bar_frame.svg", {0, 0}, {1000, 80});
    Image* bar = kit::UIImage("LoadingBar", barRoot, "bg/loading_bar_fill.svg", {0, 0}, {968, 52});
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillOrigin = Image::Left;
    Text* percent = kit::UIText("PercentageText", root, "0%", {0, -220}, {400, 70}, 56, kit::colour::Plum);
    Text* typed = kit::UIText("LoadingText", root, "", {0, 40}, {1200, 260}, 84, kit::colour::Plum);

    LoadingScene* loading = scene.CreateGameObject("LoadingScene")->AddComponent<LoadingScene>();
    loading->LoadingBar = bar;
    loading->percentageText = percent;
    loading->textComp = typed;
    kit::Manager(scene);
    kit::Fader(scene);
}

} // namespace game
