#pragma once
#include "engine/routine/Routine.h"

namespace game {

// The sequence every screen leaves by: `gameSeconds` of game time, the screen fader's fade to
// black (its FadingSpeed in real seconds, 0.8 without a fader), then the loading screen bound
// for scene `sceneNumber`. Start it on the screen's behaviour (StartCoroutine).
engine::Routine LeaveScene(int sceneNumber, float gameSeconds = 0.8f);

} // namespace game
