#pragma once
#include "engine/core/Math.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/SceneKit.h"

namespace game {

class SettingScript;

// How the panel shows the sound and music switches.
enum class SettingsLayout {
    Sprite,     // round icon buttons that swap to their "off" drawing
    Knob,       // knobs sliding along switch bars, next to fixed icons
    SpriteKnob, // the icon button itself is the knob and swaps its drawing (the menus)
    Slider,     // sound and music volume sliders
};

struct SettingsPanelOptions {
    bool showAds = false;                     // going home arms an interstitial when online
    engine::GameObject* playButton = nullptr; // the main menu's Play button
    engine::GameObject* exitPopUp = nullptr;  // hidden while the panel is open
};

// The pause and settings panel over everything else on `canvas`: backdrop, panel art, the
// controls `SoundButton`, `MusicButton`, `VibrateButton`, `HomeButton` and `CrossButton`. The
// panel starts shown; its script applies the sound settings when the scene starts and hides it.
SettingScript* BuildSettingsPanel(engine::Transform* canvas, SettingsLayout layout,
                                  const SettingsPanelOptions& options = {});

// The scene's round `SettingButton` that opens the panel, docked top right by default, below
// the banner strip that the ad network may show across the top.
engine::Button* BuildSettingButton(engine::Transform* canvas, SettingScript* panel,
                                   engine::Vector2 position = {-110, -205},
                                   engine::Vector2 anchor = kit::anchor::TopRight, float size = 160);

} // namespace game
