#pragma once
#include "engine/scene/Scene.h"

namespace game {

// The activity selection ("2. Women Selection Scene"): four cards `Activity2` (spa),
// `Activity3` (makeover), `Activity4` (dress-up) and `Activity6` (cupcake decoration), each
// passing its activity's scene number. The cupcake decoration is locked behind the rewarded
// video of `VideoAdButton0` until it has been unlocked once.
void BuildActivitySelectionScene(engine::Scene& scene);

} // namespace game
