#pragma once

namespace engine {
class Canvas;
}

namespace game {

class EnableDisableItems;
class MakeoverScript;

// The scene number the makeover's Next button passes: back to the activity selection.
constexpr int kMakeoverNextScene = 1;

// The makeover's UI on `canvas`: the item menu (`selectionScrollObject`, item buttons
// "Item0".."Item6"), the star bar, the lens panel (item 2, "Lens0".."Lens4") and the hair panel
// (item 6, "HairStyle0".."HairStyle2"), the shape pickers ("LinerShape0".., "BrowShape0"..,
// "LashShape0".."), the intro pop-up with its `PopUpCloseButton`, the `NextButton` and the
// settings button and panel. Wires the interface fields and the buttons of the interaction lock.
void BuildMakeoverInterface(MakeoverScript& makeover, engine::Canvas& canvas, EnableDisableItems& lock);

} // namespace game
