#pragma once
#include "game/menus/selection/SelectionScreen.h"

namespace game {

// The activity selection ("2. Women Selection Scene"): each activity button passes its
// activity's scene number, which becomes `girlSelected` and is where the screen leaves for.
class GirlSelectionScript1 : public SelectionScreen {
  protected:
    void Record(int index) override;
    int Target() const override;
};

} // namespace game
