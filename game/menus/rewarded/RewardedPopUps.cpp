/*
 * Builds the widgets of a rewarded unlock and wires them to the script that runs it. The three
 * pop-ups share one frame, built hidden; each gets its buttons on the returned panel, and the
 * frames' roots are then stored in the script. A video button instead adds itself to the script's
 * list, and its place there is the index its press passes. The script must exist before either
 * builder runs.
 */
#include "game/menus/rewarded/RewardedPopUps.h"

#include "engine/animation/AnimationClips.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "game/menus/rewarded/RewardedVideoScript.h"

namespace game {

using namespace engine;

namespace {
// Gives a panel of 900 x 684, so the title at y = 259 sits below the top edge at 342.
constexpr float kPanelScale = 0.9f; // of the 1000 x 760 panel drawing
constexpr Vector2 kPlate{330, 110};
const Color kDimmed{0.72f, 0.68f, 0.8f, 0.65f};

// Backdrop, panel, ribbon title and body text; returns the panel for the buttons.
Transform* PopUpFrame(const std::string& name, Transform* canvas, const std::string& title,
                      const std::string& body, const std::string& icon) {
    RectTransform* root = kit::Stretch(name, canvas);
    Image* backdrop = kit::UIImage("Backdrop", root, "ui/popup_backdrop.svg", {0, 0}, {0, 0});
    // Anchors at opposite corners stretch the backdrop over the whole root, so the zero size it
    // was created with does not matter.
    backdrop->rectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image* panel =
        kit::UIImage("Panel", root, "ui/popup_panel.svg", {0, 0}, Vector2{1000, 760} * kPanelScale);
    kit::UIText("Title", panel->transform(), title, {0, 259}, {500, 80}, 54, kit::colour::White);
    // Without an icon no image is made, and the message moves up from -40 to 20 to fill the gap.
    const bool hasIcon = !icon.empty();
    if (hasIcon) kit::UIImage("Icon", panel->transform(), icon, {0, 92}, {136, 136})->raycastTarget = false;
    kit::UIText("Message", panel->transform(), body, {0, hasIcon ? -40.f : 20.f}, {700, 150}, 44,
                kit::colour::Plum);
    // The root is switched off, not the panel, so one call shows or hides backdrop and panel
    // together.
    root->gameObject()->SetActive(false);
    return panel->transform();
}
} // namespace

void BuildRewardedPopUps(Transform* canvas, RewardedVideoScript* script, const RewardedPopUpTexts& texts) {
    // Each button handler keeps a copy of this Ref and tests it, so a press after the script is
    // gone does nothing.
    Ref<RewardedVideoScript> s(script);

    Transform* question =
        PopUpFrame("VideoAdPopUp", canvas, texts.title, texts.question, "ui/badge_video.svg");
    kit::TextButton("VideoYesButton", question, "ui/plate_mint.svg", "Yes", {-190, -178}, kPlate, [s] {
        if (s) s->YesPressed();
    });
    kit::TextButton("VideoNoButton", question, "ui/plate_coral.svg", "No", {190, -178}, kPlate, [s] {
        if (s) s->NoPressed();
    });

    Transform* offline = PopUpFrame("NoInternetPopUp", canvas, "No internet",
                                    "Connect to the internet\nto watch a video.", "");
    kit::TextButton("NoInternetOkButton", offline, "ui/plate_mint.svg", "OK", {0, -170}, kPlate, [s] {
        if (s) s->OKButtonPressedForNoInternet();
    });

    Transform* missing = PopUpFrame("RewardedVideoNotAvailablePopUp", canvas, "Oops!",
                                    "No video is ready right now.\nPlease try again later.", "");
    kit::TextButton("NotAvailableOkButton", missing, "ui/plate_mint.svg", "OK", {0, -170}, kPlate, [s] {
        if (s) s->OkButtonPressedForRewardedVideoNotAvailable();
    });

    // The frame returned its panel, so parent() climbs back to the root that was switched off.
    // Storing the panel would leave the pop-up hidden when the script activates it.
    script->videoAdPopUp = question->parent()->gameObject();
    script->NoInternetPopUp = offline->parent()->gameObject();
    script->RewardedVideoNotAvailablePopUp = missing->parent()->gameObject();
}

Button* BuildVideoAdButton(const std::string& name, Transform* parent, RewardedVideoScript* script,
                           Vector2 position, Vector2 size, const std::string& lockedArt, Vector2 anchor) {
    // Read before the push_back below, so it is the slot this button will fill: 0 for the first, 1
    // for the second. The handler keeps the number, so the list must not be reordered or shortened
    // afterwards.
    const int index = int(script->videoAdButton.size());
    Ref<RewardedVideoScript> s(script);
    Button* button = kit::UIButton(
        name, parent, lockedArt, position, size,
        [s, index] {
            if (s) s->VideoAdButtonPressed(index);
        },
        anchor);
    button->colors.disabledColor = Color::white(); // frozen, it keeps its locked look
    auto* look = button->GetComponent<Image>();
    look->color = lockedArt.empty() ? Color{1, 1, 1, 0} : kDimmed;

    // The badge is 42% of the shorter side, with its centre 38% of its own size in from the
    // corner, so 12% hangs over. On a 320 x 381 button it is 134.4 wide, centred at about (108.9,
    // 139.4), and sticks out by about 16.
    const float badge = std::min(size.x, size.y) * 0.42f;
    Image* badgeImage =
        kit::UIImage("VideoBadge", button->transform(), "ui/badge_video.svg",
                     {size.x / 2 - badge * 0.38f, size.y / 2 - badge * 0.38f}, {badge, badge});
    badgeImage->raycastTarget = false;
    auto* pulse = badgeImage->gameObject()->AddComponent<Animator>();
    pulse->AddState("Pulse", AnimationClips::Pulse(1.12f, 1.1f));
    script->videoAdButton.push_back(button->gameObject());
    return button;
}

} // namespace game
