#pragma once

namespace engine {
class Canvas;
}

namespace game {

class EnableDisableItems;
class SpaScript;

// The scene number the spa's next button passes: back to the activity selection.
constexpr int kSpaNextScene = 1;

// The spa's UI on `canvas`: the settings button and panel, the instruction pop-up with its
// `PopUpCloseButton`, the clock's label and `SkipButton`, the strip's countdown digits and the
// `NextButton`. Wires the interface fields of `spa` and the buttons of the interaction lock.
void BuildSpaInterface(SpaScript& spa, engine::Canvas& canvas, EnableDisableItems& lock);

} // namespace game
