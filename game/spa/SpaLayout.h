#pragma once
#include "engine/core/Math.h"

namespace game::spa {

// The spa's camera shows 12 world units of height, so the code's arrival heights (-3 to -5.66)
// lie on the counter and its leaving heights (-8, -8.81 and 8) are off screen at every aspect.
constexpr float kOrthographicSize = 6;
// Canvas units per world unit (the canvas is 1080 units high), for UI placed over world art.
constexpr float kCanvasPerUnit = 1080.f / (2 * kOrthographicSize);

// The girl's close-up at scale 1 with her head centre here, so that the landed strip at
// (0.15, -0.39) covers her nose.
constexpr engine::Vector3 kHeadCentre{0.15f, 1.13f, 0};

// A point of the 1000 x 1000 close-up canvas (pixels, y down) in world units.
constexpr engine::Vector3 FacePoint(float cx, float cy) {
    return {kHeadCentre.x + (cx - 500) / 100, kHeadCentre.y - (cy - 500) / 100, 0};
}
// The same point relative to the head centre (local to the girl's root).
constexpr engine::Vector3 FaceLocal(float cx, float cy) {
    return {(cx - 500) / 100, -(cy - 500) / 100, 0};
}

constexpr engine::Vector2 CanvasPoint(engine::Vector3 world) {
    return {world.x * kCanvasPerUnit, world.y * kCanvasPerUnit};
}

// Where the tools wait off screen (low enough that the slices on their plate and the pots on
// their tray stay out of view) and rest on the counter (x; the heights are the code's).
constexpr float kHiddenY = -10;
constexpr float kRemoverX = 4.5f;
constexpr float kTweezerX = 4.5f;
constexpr float kSoapX = 4.5f;
constexpr float kShowerX = 4.5f;
constexpr float kTrayX = -4.8f;
constexpr float kPlateX = 5.4f;
constexpr engine::Vector3 kStripHidden{0.3f, kHiddenY, 0};
constexpr engine::Vector3 kClockHidden{5.6f, kHiddenY, 0};
// The cream tray comes to this height; the brush stands on the counter where the tray's little
// stand then slides under it, and stays there when the tray leaves.
constexpr float kTrayRestY = -4.09f;
constexpr engine::Vector3 kBrushStand{kTrayX + 2.225f, kTrayRestY + 1.725f, 0};
// The clock drawing stands on its pivot: dial and hand above it, the time plate below.
constexpr engine::Vector3 kClockDial{0, 1.1f, 0};
constexpr engine::Vector3 kClockPlate{0, -1.18f, 0};
constexpr float kClockRestY = -4.2f;
constexpr engine::Vector3 kStripPlate{4.6f, -1.0f, 0};
constexpr float kStripPlateScale = 1.2f;

// The shower's range while dragged: from its home on the counter's right to where its spray
// (1.9 wide) still covers the far cheek's dirt, so it never swings past her face on its hose.
constexpr float kShowerMinX = -2.4f;
constexpr float kShowerMaxX = kShowerX;

// Sorting orders within the layers.
constexpr int kCounterOrder = -100; // on "Default_Layer", under every resting tool
constexpr int kHintOrder = 40;      // drop hints on "Default_Layer", over the resting tools

} // namespace game::spa
