#pragma once
#include "engine/core/Math.h"

namespace engine {

// Tints a selectable puts on its target graphic in each state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color selectedColor = Color::white();
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1;
};

} // namespace engine
