#pragma once
#include <string>
#include <vector>

#include "game/audio/Score.h"

namespace game::synth {

// The makeover's piece: playful, in G major at 104 beats a minute. A bright picked tune with
// its echoes over syncopated chord stabs, a walking bass and a busier groove. Intro, A, B,
// A with a new ending, a bridge in E minor, B again; about 88 s a pass.
class MakeoverPiece {
  public:
    static constexpr float bpm = 104;
    static Score Pass(int pass, std::vector<std::string>* problems = nullptr);
};

} // namespace game::synth
