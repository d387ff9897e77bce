/*
 * Lays out the loading screen's objects and hands the bar, percentage and text to a LoadingScene
 * component, which animates them from then on. The game manager and the fader are added last;
 * LoadingScene looks the fader up through its static instance when the bar is full.
 */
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
    kit::UIImage("Title", root, "title/title.svg", {0, 230}, {800, 416});
    RectTransform* barRoot = kit::Rect("LoadingBarRoot", root, kit::anchor::Centre, {0, -330}, {1000, 100});
    // LoadingScene::Start looks for this Animator on the bar's direct parent, so the bar must stay
    // a child of the object that carries it.
    Animator* pulse = barRoot->gameObject()->AddComponent<Animator>();
    pulse->AddState("Pulse", AnimationClips::Pulse(1.03f, 1.2f));
    pulse->SetDefaultState("Pulse");
    // Kept off here, because LoadingScene::Start is what switches it on.
    pulse->SetEnabled(false);
    kit::UIImage("LoadingBarFrame", barRoot, "bg/loading_bar_frame.svg", {0, 0}, {1000, 100});
    Image* bar = kit::UIImage("LoadingBar", barRoot, "bg/loading_bar_fill.svg", {0, 0}, {1000, 100});
    // The bar shows progress through its fill amount, growing from the left edge, while its
    // rectangle stays at full size.
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillOrigin = Image::Left;
    bar->SetFillAmount(0); // empty from the very first picture, before the screen starts
    Text* percent = kit::UIText("PercentageText", root, "0%", {0, -250}, {400, 70}, 52, kit::colour::Plum);
    Text* typed = kit::UIText("LoadingText", root, "", {0, -100}, {1200, 190}, 64, kit::colour::Plum);
    percent->translate = false;
    typed->translate = false; // the typewriter types the translated words

    LoadingScene* loading = scene.CreateGameObject("LoadingScene")->AddComponent<LoadingScene>();
    // LoadingScene checks each of these references before use, but an unset bar counts as full and
    // would skip the wait.
    loading->LoadingBar = bar;
    loading->percentageText = percent;
    loading->textComp = typed;
    kit::Manager(scene);
    kit::Fader(scene);
}

} // namespace game
