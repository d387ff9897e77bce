#pragma once

namespace game {

class SpaScript;

// The tools of the spa waiting below the screen (remover, tweezer, soap dish with its bar, shower
// with its spray, cream tray with pots and brush, cucumber plate with its slices, nose strip),
// the clock with its minute hand, the strip's countdown plate and the bursts. Wires the tool,
// clock and particle fields of `spa`.
void BuildSpaTools(SpaScript& spa);

} // namespace game
