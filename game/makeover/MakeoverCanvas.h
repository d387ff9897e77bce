#pragma once
#include <string>

#include "engine/object/GameObject.h"
#include "engine/render/ColourSubstitution.h"

namespace game::makeover {

// A box of the 1000 x 1000 close-up canvas, pixels from the top left.
struct FaceBox {
    int x0, y0, x1, y1;
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
};

// A paint canvas over one region of the face: a quad the size of `box` at its place on the
// close-up (the parent is the close-up's root), showing that part of face layer `art` where
// the followed tip has painted. It starts transparent and switched off (or on, with `on`).
// Its measure runs over the box alone, so the thresholds weigh the region, not the face.
engine::GameObject* PaintCanvas(const std::string& name, engine::Transform* parent, const std::string& art,
                                const engine::ColourSubstitution& colours, FaceBox box, int brushSize,
                                engine::GameObject* tip, int order, bool on = false);

} // namespace game::makeover
