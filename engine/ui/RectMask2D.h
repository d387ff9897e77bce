#pragma once
#include "engine/object/Behaviour.h"

namespace engine {

// Clips everything below it to its rect on screen: what lies outside neither draws nor
// takes presses (a scroll view's viewport, so items scrolled away cannot be pressed).
// Clipping uses the rect's axis-aligned screen box.
class RectMask2D : public Behaviour {};

} // namespace engine
