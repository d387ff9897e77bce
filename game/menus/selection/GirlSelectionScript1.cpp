/*
 * Stores the pressed activity's scene number, then returns it as the scene to leave for.
 */
#include "game/menus/selection/GirlSelectionScript1.h"

#include "game/core/GameManager.h"

namespace game {

void GirlSelectionScript1::Record(int index) {
    GameManager::girlSelected = index;
}

int GirlSelectionScript1::Target() const {
    return GameManager::girlSelected;
}

} // namespace game
