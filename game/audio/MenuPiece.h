#pragma once
#include <string>
#include <vector>

#include "game/audio/Score.h"

namespace game::synth {

// The menus' piece (main menu, girl and activity selection): C major at an easy 100 beats a
// minute, a mallet tune over a strummed string, a soft pad, a round bass and light drums.
// Intro, A, B, a quiet bridge, A with a new ending, B with the bell on top; about 91 s a pass.
class MenuPiece {
  public:
    static constexpr float bpm = 100;
    static Score Pass(int pass, std::vector<std::string>* problems = nullptr);
};

} // namespace game::synth
