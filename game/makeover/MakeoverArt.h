#pragma once
// The makeover places its drawings, colliders and animations with the spa's helpers: the same
// art rules (100 pixels a unit, a rest scale that keeps the art's own size) hold in both.
#include "game/spa/SpaArt.h"

namespace game::makeover {
using spa::Animate;
using spa::ArtSprite;
using spa::Box;
using spa::ColliderChild;
using spa::Glow;
using spa::Place;
} // namespace game::makeover
