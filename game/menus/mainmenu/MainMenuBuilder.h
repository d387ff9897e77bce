#pragma once
#include "engine/scene/Scene.h"

namespace game {

// "1. Main Menu Scene": the garden with the title and two girls, Play, rate-us, privacy,
// settings and exit, the music, the ad facade, and the consent, exit and settings pop-ups.
void BuildMainMenuScene(engine::Scene& scene);

} // namespace game
