#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/object/GameObject.h"

namespace game {

// One of the two girls who come to see the finished cupcake: the layered girl drawings as
// world sprites in the colours of girl `girl` of the selection screen, blinking, with a little
// bounce in her step. `facingLeft` mirrors her.
engine::GameObject* BuildCupcakeGuest(const std::string& name, int girl, engine::Vector3 position,
                                      float scale, bool facingLeft, int baseOrder);

} // namespace game
