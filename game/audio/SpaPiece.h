#pragma once
#include <string>
#include <vector>

#include "game/audio/Score.h"

namespace game::synth {

// The spa's piece: calm, in F major at 84 beats a minute. A harp picks the chords under a
// low mallet tune and a warm pad; no kick, only a soft shaker once the tune has settled.
// A, B in the relative minor, a bell bridge, A coming home; about 80 s a pass.
class SpaPiece {
  public:
    static constexpr float bpm = 84;
    static Score Pass(int pass, std::vector<std::string>* problems = nullptr);
};

} // namespace game::synth
