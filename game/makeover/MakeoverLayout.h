#pragma once
#include "engine/core/Math.h"

namespace game::makeover {

// The girl's close-up at scale 1 with her head centre here.
constexpr engine::Vector3 kHeadCentre{0, 1, 0};

// A point of the 1000 x 1000 close-up canvas (pixels, y down) relative to the head centre.
constexpr engine::Vector3 FaceLocal(float cx, float cy) {
    return {(cx - 500) / 100, -(cy - 500) / 100, 0};
}

// The view's lower edge: the trays' arrival heights (-5.7, -5.42, -5.4) stand them on the
// table front and their leaving height (-8) is off screen.
constexpr float kViewBottom = -6;
// The ad banner may cover the top 96 of the canvas's 1080 units of height, at every aspect (the
// canvas is matched to the screen's height). Her hair reaches up to 5.7 (the buns), so the view
// is as tall as puts the banner's lower edge 0.15 above that: the hair being styled and every
// face hint stay clear of it, with the lower edge where it was.
constexpr float kBannerHeight = 96.f / 1080;
constexpr float kHairTopPixel = 30; // close-up pixels: the buns' and the crown's top
constexpr float kHairTop = kHeadCentre.y + FaceLocal(500, kHairTopPixel).y;
constexpr float kOrthographicSize = (kHairTop + 0.15f - kViewBottom) / (2 * (1 - kBannerHeight));
constexpr float kCameraY = kViewBottom + kOrthographicSize;
// bg_makeover.svg covers the view by its height up to 16:9; its table top lies 240 of its 1080 px
// above its lower edge, and the vanity's front (3 units tall) hangs from that line.
constexpr float kVanityY = kViewBottom + 2 * kOrthographicSize * 240.f / 1080 - 1.5f;

// Trays wait below the screen and come up to these heights.
constexpr float kTrayHiddenY = -8;
constexpr float kBrowTrayY = -5.42f;
constexpr float kLashTrayY = -5.42f;
constexpr engine::Vector3 kBlushTray{-1.5f, kTrayHiddenY, 0};
constexpr engine::Vector3 kBlushBrushAway{15, -3.3f, 0};
constexpr float kBlushBrushScale = 0.75f;
constexpr float kToolScale = 0.7f;
constexpr float kLipstickScale = 0.8f;
constexpr float kSpoolieScale = 0.62f;
constexpr float kColourTrayScale = 0.8f;

// A tool of the 440 px tall kind stands on its bottom end, 2.08 units below its centre.
constexpr float kTallToolFoot = 2.08f;
constexpr float kLipstickFoot = 1.4f;

// Sorting orders: the face layers on "Default", the trays and tools on "Default_Layer".
constexpr int kVanityOrder = -100;
constexpr int kTrayOrder = 0;
constexpr int kToolOrder = 10;
constexpr int kHintOrder = 40;

// UI (canvas units): the option panels rise by 218 from under the bottom edge; the shape
// pickers pop in at the right, under the settings button.
constexpr float kPanelRestY = 120;
constexpr float kPanelRise = 218;
constexpr engine::Vector2 kPickerAt{-30 - 370 * 0.6f, -410};
constexpr float kPickerScale = 0.6f;

} // namespace game::makeover
