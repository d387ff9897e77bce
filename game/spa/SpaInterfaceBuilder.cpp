/*
 * Builds the spa's UI on one canvas and hands the objects to SpaScript, which the buttons call
 * back. The clock label, skip button, strip digits, next button and pop-up are made up front but
 * hidden, so showing them later only means changing their state. Positions tied to world art go
 * through CanvasPoint, at 90 canvas units per world unit. The strip's digits read fields of the
 * spa, so those must be set before this runs.
 */
#include "game/spa/SpaInterfaceBuilder.h"

#include "engine/animation/AnimationClips.h"
#include "engine/ui/Canvas.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/SceneKit.h"
#include "game/menus/settings/SettingScript.h"
#include "game/menus/settings/SettingsPanelBuilder.h"
#include "game/spa/FollowActive.h"
#include "game/spa/SpaArt.h"
#include "game/spa/SpaLayout.h"
#include "game/spa/SpaScript.h"

namespace game {

using namespace engine;
using namespace spa;

namespace {
// A button that calls the spa while it still exists.
std::function<void()> Call(SpaScript& spa, std::function<void(SpaScript&)> fn) {
    // The closure keeps a Ref and not the reference it was given, so a press after the spa is
    // destroyed does nothing instead of touching a dead object.
    Ref<SpaScript> self(&spa);
    return [self, fn] {
        if (self) fn(*self.Get());
    };
}

// The whole pop-up starts inactive and its panel at zero size, so opening it takes both switching
// on the root, kept in spa.popUp, and scaling up the panel.
void PopUp(SpaScript& spa, Transform* canvas) {
    RectTransform* root = kit::Stretch("PopUp", canvas);
    Image* backdrop = kit::UIImage("PopUpBackdrop", root, "ui/popup_backdrop.svg", {0, 0}, {0, 0});
    // Anchored corner to corner with no margin, so the backdrop fills the canvas at any aspect.
    backdrop->rectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image* panel = kit::UIImage("PopUpPanel", root, "ui/popup_panel.svg", {0, 0}, {1000, 760});
    panel->transform()->SetLocalScale({0, 0, 1});
    Transform* p = panel->transform();
    kit::UIText("PopUpTitle", p, "Spa Day!", {0, 288}, {560, 90}, 64, kit::colour::White);
    Image* picture = kit::UIImage("InstructionPicture", p, "spa/instruction_panel.svg", {0, -45}, {780, 450});
    // Touches pass through the picture instead of stopping at it.
    picture->raycastTarget = false;
    kit::UIText("PopUpText", p, "Drag each tool onto her face!", {0, -200}, {760, 100}, 44,
                kit::colour::Plum);
    Button* close = kit::UIButton("PopUpCloseButton", p, "ui/btn_close.svg", {420, 250}, {200, 200},
                                  Call(spa, [](SpaScript& s) { s.PopUpClose(); }));
    close->transform()->SetLocalScale({0.7f, 0.7f, 1});
    root->gameObject()->SetActive(false);
    spa.popUp = root->gameObject();
}

void ClockControls(SpaScript& spa, Transform* canvas) {
    // The label stays where the clock's time plate comes to rest; it fades in once the clock is there.
    const Vector3 plateAt{kClockHidden.x, kClockRestY + kClockPlate.y, 0};
    // The plate rests at (5.6, -5.38) in the world, which is (504, -484.2) on the canvas; the
    // extra 4 lifts the text slightly.
    Text* label = kit::UIText("Timer", canvas, "", CanvasPoint(plateAt) + Vector2{0, 4}, {200, 64}, 54,
                              kit::colour::Plum);
    label->color.a = 0;
    label->translate = false;
    spa.timer = label->gameObject();

    Button* skip =
        kit::UIButton("SkipButton", canvas, "spa/btn_skip.svg", CanvasPoint({kClockHidden.x, -0.35f, 0}),
                      {150, 150}, Call(spa, [](SpaScript& s) { s.SkipButtonPressed(); }));
    // Held back in three ways: no presses, zero size and inactive. All three must be undone before
    // the player can use it.
    skip->interactable = false;
    skip->transform()->SetLocalScale({0, 0, 1});
    skip->gameObject()->SetActive(false);
    spa.skipButton = skip->gameObject();
}

void StripCountdown(SpaScript& spa, Transform* canvas) {
    // The digits sit in the plate's cream dial, a little below the plate's centre.
    const Vector3 dial{kStripPlate.x, kStripPlate.y - 0.08f * kStripPlateScale, 0};
    // The first number comes from spa.test, which the scene sets to 10 beforehand. With the
    // plate's scale of 1.2 the text size is 84.
    Text* digits = kit::UIText("PattiText", canvas, std::to_string(spa.test), CanvasPoint(dial),
                               {120 * kStripPlateScale, 100 * kStripPlateScale}, int(70 * kStripPlateScale),
                               kit::colour::Plum);
    digits->translate = false;
    spa.pattiText = digits;
    FollowActive* link = GameObject::Create("PattiTextLink")->AddComponent<FollowActive>();
    // Copied now, so spa.pattiObj must already be set; with an empty source the link never shows
    // the digits.
    link->source = spa.pattiObj;
    link->target = digits->gameObject();
    digits->gameObject()->SetActive(false);
}

void Next(SpaScript& spa, Transform* canvas) {
    // Placed from the bottom right corner, so it keeps its distance from the edges at any aspect.
    Button* next = kit::UIButton("NextButton", canvas, "ui/btn_next.svg", {-170, 170}, {240, 240},
                                 Call(spa, [](SpaScript& s) { s.NextButtonPressed(kSpaNextScene); }),
                                 kit::anchor::BottomRight);
    next->interactable = false;
    next->transform()->SetLocalScale({0, 0, 1});
    Animate(next->gameObject(), "Pulse", AnimationClips::Pulse(1.08f, 0.9f));
    next->gameObject()->SetActive(false);
    spa.nextButton = next->gameObject();
}
} // namespace

void BuildSpaInterface(SpaScript& spa, Canvas& canvas, EnableDisableItems& lock) {
    Transform* root = canvas.transform();
    ClockControls(spa, root);
    StripCountdown(spa, root);
    Next(spa, root);
    PopUp(spa, root);
    // The panel comes first because the settings button is built with it.
    SettingScript* panel = BuildSettingsPanel(root, SettingsLayout::Sprite);
    Button* settings = BuildSettingButton(root, panel);
    spa.settingButton = settings->gameObject();
    // Replaces the lock's list with the settings button alone; the skip, next and close buttons
    // are not in it.
    lock.buttons = {settings->gameObject()};
}

} // namespace game
