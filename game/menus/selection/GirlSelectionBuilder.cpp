/*
 * Assembles the girl selection scene: camera, background and title, then one button per girl with
 * her figure, idle pulse and sound. Each button hands its loop index to GirlSelectionScript, which
 * records it and leaves for the next scene. The same index picks the girl's drawing and her place
 * in the sound list, so the three must keep the same order. The sparkle, interaction lock,
 * settings panel, music and fader follow.
 */
#include "game/menus/selection/GirlSelectionBuilder.h"

#include <string>

#include "engine/animation/AnimationClips.h"
#include "engine/animation/Animator.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/SceneKit.h"
#include "game/menus/consent/AdsScript.h"
#include "game/menus/selection/GirlFigure.h"
#include "game/menus/selection/GirlLooks.h"
#include "game/menus/selection/GirlSelectionScript.h"
#include "game/menus/selection/SelectSparkle.h"
#include "game/menus/settings/SettingsPanelBuilder.h"

namespace game {

using namespace engine;

namespace {
constexpr float kGirlHeight = 560;
constexpr float kFeetY = -330; // on the stage top of the background
constexpr float kSpacing = 255;
constexpr Vector2 kHitArea{230, 560};
// One sound per girl, so each choice sounds like her own.
constexpr const char* kGirlSounds[GirlLooks::kCount] = {"chime", "pluck", "sparkle", "pop", "fanfare"};
} // namespace

void BuildGirlSelectionScene(Scene& scene) {
    kit::MainCamera(scene);
    kit::Background("bg/bg_girl_select.svg");
    Transform* ui = kit::UICanvas(scene)->transform();
    kit::UIText("Title", ui, "Choose your girl", {0, 262}, {1100, 100}, 72, kit::colour::Plum);

    auto* screen = scene.CreateGameObject("GirlSelection")->AddComponent<GirlSelectionScript>();
    Ref<GirlSelectionScript> s(screen);
    for (int i = 0; i < GirlLooks::kCount; ++i) {
        // Centres the row on x = 0: with five girls and a spacing of 255, girl 0 stands at -510,
        // girl 2 at 0 and girl 4 at 510.
        const float x = (float(i) - float(GirlLooks::kCount - 1) / 2) * kSpacing;
        const float centreY = kFeetY + kHitArea.y * 0.5f;
        Button* button = kit::UIButton("Girl" + std::to_string(i), ui, "", {x, centreY}, kHitArea, [s, i] {
            if (s) s->ButtonPressed(i);
        });
        button->GetComponent<Image>()->color = Color{1, 1, 1, 0}; // the girl herself is the button
        // The button's centre is at y = -50; the figure's origin 280 below it lands on -330, the
        // feet line.
        RectTransform* figure =
            BuildGirlFigure("Figure", button->transform(), i, {0, -kHitArea.y * 0.5f}, kGirlHeight);
        auto* idle = figure->gameObject()->AddComponent<Animator>();
        // The second argument grows from 2.2 to 3.12 along the row, so the girls do not all pulse
        // in step.
        idle->AddState("Idle", AnimationClips::Pulse(1.018f, 2.2f + 0.23f * float(i)));
        screen->content.push_back(button->gameObject());
        screen->GirlSound.push_back(kit::Clip(kGirlSounds[i]));
    }
    screen->selectPS = BuildSelectSparkle();

    auto* lock = scene.CreateGameObject("EnableDisableItems")->AddComponent<EnableDisableItems>();
    lock->disableMultiTouch = true;
    SettingScript* settings = BuildSettingsPanel(ui, SettingsLayout::SpriteKnob, {true});
    lock->buttons.push_back(BuildSettingButton(ui, settings, {-110, -205})->gameObject());
    BuildAdsScript(scene, true, true);

    kit::Manager(scene);
    kit::Sound(scene);
    BackgroundMusic::Play(MusicPiece::Menu);
    kit::Fader(scene);
}

} // namespace game
