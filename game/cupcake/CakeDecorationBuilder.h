#pragma once
#include "engine/scene/Scene.h"

namespace game {

// The cupcake decoration scene ("CakeDecoration"): the bakery, the cupcake on its plate, the
// four choice panels, the step strip, ticks and next button, the guests, the settings panel.
void BuildCakeDecorationScene(engine::Scene& scene);

} // namespace game
