#pragma once
#include "engine/object/GameObject.h"

namespace game::dressup {

// The two looks of a list button: live (pressable, its animation running) and frozen
// (no press, neither on it nor on a button it carries, no animation, back at its rest size).
// Missing parts are skipped.
void SetLive(engine::GameObject* button);
void Freeze(engine::GameObject* button);
void SetPressable(engine::GameObject* button, bool pressable);
void SetAnimated(engine::GameObject* button, bool animated);

} // namespace game::dressup
