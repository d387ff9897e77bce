#pragma once
#include "engine/audio/AudioClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Every clip of the game, synthesised once when the bank is made (at start-up) and then
// shared by name with whoever plays it.
class SoundBank {
  public:
    SoundBank();

    // The clip, or nullptr and a warning for a name the bank does not hold.
    engine::AudioClipPtr Get(std::string_view name) const;
    const std::vector<std::string>& Names() const;
    // Wall time the synthesis took, for the start-up budget.
    double SynthesisMilliseconds() const { return synthesisMs; }

  private:
    std::vector<engine::AudioClipPtr> clips;
    double synthesisMs = 0.0;
};

} // namespace game
