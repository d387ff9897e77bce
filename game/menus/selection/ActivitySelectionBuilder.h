#pragma once
#include "engine/scene/Scene.h"

namespace game {

// The activity selection ("2. Women Selection Scene"): a card `Activity<number>` for every scene
// of the scene table that has one (the spa, the makeover, the dress-up and the cupcake
// decoration), each passing its activity's scene number. A locked card (the cupcake decoration)
// waits behind the rewarded video of `VideoAdButton0` until it has been unlocked once.
void BuildActivitySelectionScene(engine::Scene& scene);

} // namespace game
