#pragma once
#include <functional>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"

namespace game {

class DressUpScript;
class RewardedVideoScript;

namespace dressup {

// The category list, docked left and waiting off screen for its slide-in: scroll view
// (viewport > content > `Category0`..), arrows `CategoryArrowUp`/`CategoryArrowDown`, and the
// scroll bar. Category buttons call `onCategory` with their index.
engine::GameObject* BuildCategoryList(engine::Transform* canvas, DressUpScript* script);

// The item list, docked at the bottom below the screen: one hidden panel per category holding
// `Item0`.. (locked items carry their video button as first child), the intro bar, the arrow
// bar and the arrows `ItemArrowRight`/`ItemArrowLeft`.
engine::GameObject* BuildItemList(engine::Transform* canvas, DressUpScript* script,
                                  RewardedVideoScript* rewarded);

} // namespace dressup
} // namespace game
