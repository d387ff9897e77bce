#pragma once
#include "engine/scene/Scene.h"

namespace game {

// The girl selection ("5.Women Color"): the girls on the stage as buttons `Girl0`..`Girl4`,
// each passing her index.
void BuildGirlSelectionScene(engine::Scene& scene);

} // namespace game
