#pragma once
// The makeover places its drawings, colliders and animations with the activities' art helpers:
// 100 pixels a unit, and a rest scale that keeps the art's own size.
#include "game/activity/ActivityArt.h"

namespace game::makeover {
using activity::Animate;
using activity::ArtSprite;
using activity::Box;
using activity::ColliderChild;
using activity::Glow;
using activity::Place;
} // namespace game::makeover
