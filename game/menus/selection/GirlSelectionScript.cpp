/*
 * Stores the pressed girl's index in the global game state.
 */
#include "game/menus/selection/GirlSelectionScript.h"

#include "game/core/GameManager.h"

namespace game {

void GirlSelectionScript::Record(int index) {
    GameManager::girl_color = index;
}

} // namespace game
