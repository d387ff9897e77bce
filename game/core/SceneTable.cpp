/*
 * Scans the scene table for a number; the first match wins, and no match gives null.
 */
#include "game/core/SceneTable.h"

namespace game {

const SceneEntry* FindScene(int number) {
    for (const SceneEntry& scene : SceneTable())
        if (scene.number == number) return &scene;
    return nullptr;
}

} // namespace game
