#pragma once
#include "game/menus/selection/SelectionScreen.h"

namespace game {

// The girl selection ("5.Women Color"): the pressed girl's index becomes `girl_color`, and
// the screen leaves for the activity selection.
class GirlSelectionScript : public SelectionScreen {
  protected:
    void Record(int index) override;
    int Target() const override { return 1; }
};

} // namespace game
