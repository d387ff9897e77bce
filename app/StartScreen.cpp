/*
 * Builds a small scene entirely in code: a camera, a background picture and a canvas holding the
 * title. GameApp registers Build under kSceneName and loads it when the default first scene is
 * empty or unknown.
 */
#include "app/StartScreen.h"

#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {
using namespace engine;

void StartScreen::Build(Scene& scene) {
    GameObject* camObj = scene.CreateGameObject("Main Camera");
    camObj->tag = "MainCamera";
    camObj->AddComponent<Camera>();

    // The garden fills the 10 world units of the camera's height (the art is 10.8 high).
    GameObject* bg = scene.CreateGameObject("Background");
    auto* sr = bg->AddComponent<SpriteRenderer>();
    sr->sprite = Assets::Sprite("art/bg/bg_main_menu.svg");
    sr->sortingLayer = SortingLayer::Background;
    // The factor is about 0.926, and 10.8 times that is 10. Width takes the same factor, so the
    // picture keeps its proportions.
    bg->transform()->SetLocalScale({10.f / 10.8f, 10.f / 10.8f, 1});

    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    // The canvas's transform is passed as the parent, so the canvas has to be created first.
    GameObject* title = scene.CreateGameObject("Title", canvas->transform());
    auto* rt = title->AddComponent<RectTransform>();
    rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {1400, 240});
    auto* text = title->AddComponent<Text>();
    text->text = "Petal Salon";
    text->fontSize = 160;
    text->fontStyle = FontStyle::Bold;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color::FromBytes(0x5b, 0x33, 0x52);
}

} // namespace app
