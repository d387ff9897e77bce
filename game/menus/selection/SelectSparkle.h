#pragma once
#include <string>

#include "engine/render/ParticleSystem.h"

namespace game {

// The burst of sparkles a choice sets off: one shot, in front of the world, from wherever the
// object stands when it plays.
engine::ParticleSystem* BuildSelectSparkle(const std::string& name = "selectPS");

} // namespace game
