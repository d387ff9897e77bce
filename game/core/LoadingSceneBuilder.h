#pragma once
#include "engine/scene/Scene.h"

namespace game {

// Builds the loading screen: background, the bar in its frame, the percentage and the
// typewriter text.
void BuildLoadingScene(engine::Scene& scene);

} // namespace game
