#pragma once
#include <string>

#include "engine/render/ParticleSystem.h"

namespace game {

// The burst of sparkles a choice sets off: one shot, drawn over the UI canvas, from wherever
// the object stands when it plays. It needs a scene background to hide its world drawing.
engine::ParticleSystem* BuildSelectSparkle(const std::string& name = "selectPS");

} // namespace game
