#pragma once

namespace game {

class MakeoverScript;

// The trays of the world items with their tools, pans and hints, and the sparkle bursts.
void BuildMakeoverTools(MakeoverScript& makeover);

} // namespace game
