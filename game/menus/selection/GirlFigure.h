#pragma once
#include "engine/core/Math.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A full-body girl on the UI canvas: the layered drawings of art/girl/ stacked in one rect, in
// the colours of girl `girl` of GirlLooks, blinking now and then. `position` is where her feet
// stand (the rect's pivot), so scaling the figure keeps her on the floor. The layers take no
// presses, so the figure can sit inside a button.
engine::RectTransform* BuildGirlFigure(const std::string& name, engine::Transform* parent, int girl,
                                       engine::Vector2 position, float height);

} // namespace game
