#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/object/GameObject.h"

namespace game {

// Which rows of the style guide's substitution tables a girl wears.
struct GirlLook {
    int skin = 0;
    int hair = 0;
    int dress = 0;
};

// A full-body girl from the layered drawings under one parent named `name` (scaled by
// `scale`, at `position`), drawn from sorting order `baseOrder` up, with blinking eyes.
engine::GameObject* BuildMenuGirl(const std::string& name, const GirlLook& look, engine::Vector3 position,
                                  float scale, int baseOrder);

} // namespace game
