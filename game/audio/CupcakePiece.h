#pragma once
#include <string>
#include <vector>

#include "game/audio/Score.h"

namespace game::synth {

// The cupcake's piece: sweet and swinging, in F major at 96 beats a minute. A music box of
// bells twinkles the chords under a mallet tune; the bass walks and the drums swing lightly.
// Intro, A, B, A with a new ending, a bell bridge, B again; about 95 s a pass.
class CupcakePiece {
  public:
    static constexpr float bpm = 96;
    static Score Pass(int pass, std::vector<std::string>* problems = nullptr);
};

} // namespace game::synth
