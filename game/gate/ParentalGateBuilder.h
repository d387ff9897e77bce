#pragma once
#include <functional>

namespace game {

class ParentalGate;

// The gate's pop-up over the active scene: backdrop, panel with the ribbon "Ask a grown-up", the
// question, three answer slots, the number pad (`ParentalGateKey0`..`9`) and the cancel cross.
ParentalGate* BuildParentalGate(std::function<void()> action);

} // namespace game
