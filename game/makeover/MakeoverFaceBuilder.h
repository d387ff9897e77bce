#pragma once

namespace game {

class MakeoverScript;

// The girl's close-up with every make-up layer: the finished pictures, the paint canvases over
// their regions (following the tips of the tools already built), the hair styles and the hints.
void BuildMakeoverFace(MakeoverScript& makeover);

} // namespace game
