/*
 * Matches the active piping set to the cake colour held in index5, frame by frame. Without a deco,
 * all sets are hidden.
 */
#include "game/cupcake/CreamSetView.h"

#include "game/cupcake/CupCakeDeco.h"

namespace game {

using namespace engine;

void CreamSetView::Update() {
    const CupCakeDeco* d = deco.Get();
    for (int i = 0; i < int(sets.size()); ++i) {
        GameObject* set = sets[std::size_t(i)].Get();
        // With index5 at 2, only sets[2] is active.
        const bool shown = d && d->index5 == i;
        if (set && set->activeSelf() != shown) set->SetActive(shown);
    }
}

} // namespace game
