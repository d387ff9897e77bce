#pragma once
#include <string>

#include "engine/scene/Scene.h"

namespace game {

// A plain scene that shows its name and one button on to the next scene of the usual road,
// for screens that are not built yet.
void BuildStandInScene(engine::Scene& scene, const std::string& title, int nextSceneNumber);

} // namespace game
