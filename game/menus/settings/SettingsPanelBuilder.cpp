/*
 * Builds the settings panel in one of four layouts and the button that opens it.
 * BuildSettingsPanel creates a full-screen root with its own canvas and a SettingScript, fills in
 * the script's flags and sprites, then places the controls and stores each one in the script's
 * fields. The flags and the controls must agree, because the script uses the flags to decide
 * whether to swap sprites, move knobs or read sliders. Clicks go back to the script through
 * callbacks that check it still exists. The panel is built visible; the script's Start hides it.
 */
#include "game/menus/settings/SettingsPanelBuilder.h"

#include <functional>
#include <tuple>

#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/menus/settings/SettingScript.h"
#include "game/menus/settings/SwitchTrack.h"

namespace game {

using namespace engine;

namespace {
constexpr int kPanelSortingOrder = 50; // above every scene's own UI, below the fader
constexpr float kLabelSize = 40;

SpritePtr Art(const char* path) {
    return Assets::Sprite(kit::Art(path));
}

// The box is 300 by 56 whatever the text, so a longer label needs a check that it still fits.
void Label(const std::string& name, Transform* parent, const std::string& text, Vector2 position) {
    kit::UIText(name, parent, text, position, {300, 56}, int(kLabelSize), kit::colour::Plum);
}

// A round button of the kit's 200-unit art shown at `scale`.
Button* RoundButton(const std::string& name, Transform* parent, const char* art, Vector2 position,
                    float scale, std::function<void()> onClick) {
    Button* b = kit::UIButton(name, parent, art, position, {200, 200}, std::move(onClick));
    b->transform()->SetLocalScale({scale, scale, 1});
    return b;
}

// A switch: a bar with the knob `name` riding on it between the on and off stops. The switch's
// own origin is the knob's frame of reference, so the knob's local position is the stop.
GameObject* Switch(const std::string& name, Transform* parent, Vector2 centre, bool knobIsIcon,
                   const char* iconArt, std::function<void()> onClick) {
    constexpr float kBarCentre = 102; // the bar's middle, from the on stop at 44 and off at 160
    constexpr float kScale = 1.15f;
    // The root is shifted left so that the bar, not the root, is centred where asked. For a centre
    // of -200 the root goes to -317.3, and the bar's 102 scaled by 1.15 adds 117.3, which gives
    // -200 again.
    RectTransform* root = kit::Rect(name + "Switch", parent, kit::anchor::Centre,
                                    {centre.x - kBarCentre * kScale, centre.y}, {0, 0});
    root->SetLocalScale({kScale, kScale, 1});
    // Bar and knob share the same callback, so a press anywhere on the switch toggles it. It is
    // copied, not moved, because both need it.
    Button* bar = kit::UIButton(name + "Bar", root, "ui/switch_bar_on.svg",
                                {kBarCentre, SettingScript::kOnPosition.y}, {300, 120}, onClick);
    Button* knob = knobIsIcon ? kit::UIButton(name, root, iconArt, {0, 0}, {200, 200}, onClick)
                              : kit::UIButton(name, root, "ui/switch_knob.svg", {0, 0}, {110, 110}, onClick);
    // Brings the 200-unit icon down to 116, close to the 110 of the plain knob.
    if (knobIsIcon) knob->transform()->SetLocalScale({0.58f, 0.58f, 1});
    // Every switch is built in the on position; the script's Start then moves the knob to match
    // the stored state.
    knob->transform()->SetLocalPosition(SettingScript::kOnPosition);
    SwitchTrack* track = bar->gameObject()->AddComponent<SwitchTrack>();
    track->knob = knob->transform();
    track->onSprite = Art("ui/switch_bar_on.svg");
    track->offSprite = Art("ui/switch_bar_off.svg");
    // Halfway between the stops: (44 + 160) / 2 = 102, the same point as kBarCentre. Moving either
    // stop changes this value by itself, but kBarCentre has to be edited by hand.
    track->middleX = (SettingScript::kOnPosition.x + SettingScript::kOffPosition.x) / 2;
    return knob->gameObject();
}

// A volume slider `name` over the kit's bar; the fill shows the value, the handle rides on an
// area inset by the bar's round ends so it never overhangs them.
GameObject* VolumeSlider(const std::string& name, Transform* parent, Vector2 centre,
                         std::function<void()> onChange) {
    constexpr Vector2 kBar{520, 64};
    // The handle's full height. It is given only 100 - 64 = 36 of its own, and the area's 64
    // supplies the rest.
    constexpr float kHandle = 100;
    Image* bar = kit::UIImage(name, parent, "ui/slider_bar.svg", centre, kBar);
    Slider* slider = bar->gameObject()->AddComponent<Slider>();
    // The slider sits on the bar object, so the bar is both its graphic and what SettingScript
    // finds as the control.
    slider->targetGraphic = bar;
    Image* fill = kit::UIImage(name + "Fill", bar->transform(), "ui/slider_fill.svg", {0, 0}, {0, 0});
    // Anchored to all four corners with no extra size, so the fill covers the bar exactly and only
    // the fill amount shortens it.
    fill->rectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillOrigin = Image::Left;
    fill->SetFillAmount(0); // the slider's own start value; the script sets the real one
    // Fill and handle ignore presses, so a drag that starts on either reaches the bar, which
    // carries the slider.
    fill->raycastTarget = false;
    slider->fillRect = fill->rectTransform();
    RectTransform* area = kit::Stretch(name + "HandleArea", bar->transform());
    // Takes the bar's height off its width: 520 - 64 leaves 456 units for the handle to travel, 32
    // in from each end.
    area->SetSizeDelta({-kBar.y, 0});
    // The slider stretches the handle over the area's height; the size makes up the rest.
    Image* handle =
        kit::UIImage(name + "Handle", area, "ui/slider_handle.svg", {0, 0}, {kHandle, kHandle - kBar.y});
    handle->raycastTarget = false;
    slider->handleRect = handle->rectTransform();
    // The new value is dropped, because the script's handlers read it from the slider themselves.
    slider->onValueChanged.AddListener([onChange](float) { onChange(); });
    return bar->gameObject();
}
} // namespace

SettingScript* BuildSettingsPanel(Transform* canvas, SettingsLayout layout,
                                  const SettingsPanelOptions& options) {
    RectTransform* root = kit::Stretch("SettingsPanel", canvas);
    Canvas* layer = root->gameObject()->AddComponent<Canvas>();
    // Without the override the panel would sort with its parent canvas and the order set next
    // would have no effect.
    layer->overrideSorting = true;
    layer->sortingOrder = kPanelSortingOrder;
    SettingScript* script = root->gameObject()->AddComponent<SettingScript>();
    script->showAds = options.showAds;
    // SpriteKnob sets both this flag and the next, since its icon changes picture and slides as
    // well. Slider sets neither.
    script->isSpriteBased = layout == SettingsLayout::Sprite || layout == SettingsLayout::SpriteKnob;
    script->isBarBased = layout == SettingsLayout::Knob || layout == SettingsLayout::SpriteKnob;
    script->isSliderBased = layout == SettingsLayout::Slider;
    script->playButton = options.playButton;
    script->exitPopUp = options.exitPopUp;
    script->soundOnPlay = kit::Clip("chime");
    script->soundSprite = {Art("ui/btn_sound.svg"), Art("ui/btn_sound_off.svg")};
    script->musicSprite = {Art("ui/btn_music.svg"), Art("ui/btn_music_off.svg")};
    // Off comes first here, the reverse of the two lists above, because ShowVibration picks index
    // 0 when vibration is disabled.
    script->vibrateSprite = {Art("ui/btn_vibration_off.svg"), Art("ui/btn_vibration.svg")};
    Ref<SettingScript> self(script);
    // Turns a SettingScript method into a click callback. The reference and the method pointer are
    // captured by value, so the callback can outlive this function, and it does nothing once the
    // script is gone.
    auto call = [self](void (SettingScript::*method)()) {
        return [self, method] {
            if (self) (self.Get()->*method)();
        };
    };

    // The dim backdrop takes every press that misses the panel, so nothing behind it reacts.
    Image* backdrop = kit::UIImage("SettingsBackdrop", root, "ui/popup_backdrop.svg", {0, 0}, {0, 0});
    // Stretched over the whole root. It is created before the panel, so the panel is drawn on top
    // and gets its own presses first.
    backdrop->rectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image* panel = kit::UIImage("SettingsPopUp", root, "ui/popup_panel.svg", {0, 20}, {1000, 760});
    Transform* p = panel->transform();
    kit::UIText("SettingsTitle", p, "Settings", {0, 290}, {560, 90}, 60, kit::colour::White);
    // The close button calls the same toggle as the settings button; as it can only be pressed
    // while the panel is open, it closes.
    script->crossButton = RoundButton("CrossButton", p, "ui/btn_close.svg", {420, 250}, 0.7f,
                                      call(&SettingScript::SettingButtonPressed))
                              ->gameObject();

    auto sound = call(&SettingScript::SoundButtonPressed);
    auto music = call(&SettingScript::MusicButtonPressed);
    // Place and scale of the vibration and home buttons that three of the layouts share after the
    // switch. Knob and Slider lower and shrink them to make room for their two rows.
    float bottomRow = -140;
    float scaleBottom = 0.8f;
    switch (layout) {
    case SettingsLayout::Sprite:
        script->soundButton =
            RoundButton("SoundButton", p, "ui/btn_sound.svg", {-260, 90}, 0.8f, sound)->gameObject();
        script->musicButton =
            RoundButton("MusicButton", p, "ui/btn_music.svg", {0, 90}, 0.8f, music)->gameObject();
        script->vibrateButton = RoundButton("VibrateButton", p, "ui/btn_vibration.svg", {260, 90}, 0.8f,
                                            call(&SettingScript::VibrationButtonPressed))
                                    ->gameObject();
        Label("SoundLabel", p, "Sound", {-260, -10});
        Label("MusicLabel", p, "Music", {0, -10});
        Label("VibrateLabel", p, "Vibration", {260, -10});
        script->homeButton = RoundButton("HomeButton", p, "ui/btn_home.svg", {0, -150}, 0.8f,
                                         call(&SettingScript::HomeButtonPressed))
                                 ->gameObject();
        Label("HomeLabel", p, "Home", {0, -252});
        // Returns early because this layout has already placed its own vibration and home buttons;
        // going on would create a second pair.
        return script;
    case SettingsLayout::SpriteKnob:
        // The icon button itself rides on the bar.
        script->soundButton = Switch("SoundButton", p, {-200, 95}, true, "ui/btn_sound.svg", sound);
        script->musicButton = Switch("MusicButton", p, {200, 95}, true, "ui/btn_music.svg", music);
        Label("SoundLabel", p, "Sound", {-200, 0});
        Label("MusicLabel", p, "Music", {200, 0});
        break;
    case SettingsLayout::Knob:
        // Plain knobs say nothing themselves: an icon in front of each switch does.
        script->soundButton = Switch("SoundButton", p, {90, 125}, false, nullptr, sound);
        script->musicButton = Switch("MusicButton", p, {90, -5}, false, nullptr, music);
        for (auto [name, art, y] : {std::tuple{"SoundIcon", "ui/btn_sound.svg", 125.f},
                                    std::tuple{"MusicIcon", "ui/btn_music.svg", -5.f}}) {
            Image* i = kit::UIImage(name, p, art, {-200, y}, {200, 200});
            i->transform()->SetLocalScale({0.6f, 0.6f, 1});
            // The icon is only a picture, so it must not catch presses.
            i->raycastTarget = false;
        }
        bottomRow = -165;
        scaleBottom = 0.7f;
        break;
    case SettingsLayout::Slider:
        for (auto [name, art, y] : {std::tuple{"SoundIcon", "ui/btn_sound.svg", 125.f},
                                    std::tuple{"MusicIcon", "ui/btn_music.svg", -5.f}}) {
            Image* i = kit::UIImage(name, p, art, {-300, y}, {200, 200});
            i->transform()->SetLocalScale({0.6f, 0.6f, 1});
            i->raycastTarget = false;
        }
        // The same two fields hold slider objects in this layout, which is why the script looks
        // for a Slider on them when isSliderBased is set.
        script->soundButton =
            VolumeSlider("SoundButton", p, {80, 125}, call(&SettingScript::OnChangingSoundValue));
        script->musicButton =
            VolumeSlider("MusicButton", p, {80, -5}, call(&SettingScript::OnChangingMusicValue));
        bottomRow = -165;
        scaleBottom = 0.7f;
        break;
    }
    script->vibrateButton = RoundButton("VibrateButton", p, "ui/btn_vibration.svg", {-140, bottomRow},
                                        scaleBottom, call(&SettingScript::VibrationButtonPressed))
                                ->gameObject();
    script->homeButton = RoundButton("HomeButton", p, "ui/btn_home.svg", {140, bottomRow}, scaleBottom,
                                     call(&SettingScript::HomeButtonPressed))
                             ->gameObject();
    // Half of the 200-unit art at its scale, plus a gap of 30, below the button's centre: -140 -
    // 80 - 30 = -250, or -165 - 70 - 30 = -265 for the smaller row.
    const float labelY = bottomRow - 100 * scaleBottom - 30;
    Label("VibrateLabel", p, "Vibration", {-140, labelY});
    Label("HomeLabel", p, "Home", {140, labelY});
    return script;
}

// Creates the button that toggles the given panel. It belongs to the canvas and not to the panel,
// so it stays available while the panel is hidden.
Button* BuildSettingButton(Transform* canvas, SettingScript* panel, Vector2 position, Vector2 anchor,
                           float size) {
    // Held as a Ref, so a press after the panel has been destroyed does nothing.
    Ref<SettingScript> target(panel);
    Button* b = kit::UIButton(
        "SettingButton", canvas, "ui/btn_settings.svg", position, {size, size},
        [target] {
            if (target) target->SettingButtonPressed();
        },
        anchor);
    return b;
}

} // namespace game
