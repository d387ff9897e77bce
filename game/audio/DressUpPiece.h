#pragma once
#include <string>
#include <vector>

#include "game/audio/Score.h"

namespace game::synth {

// The dress-up's piece: upbeat, in C major at 116 beats a minute. Brass on the tune, off-beat
// guitar chops, an octave bass and a four-on-the-floor beat with claps. Intro, verse, chorus,
// verse, a breakdown in A minor, the chorus; about 83 s a pass.
class DressUpPiece {
  public:
    static constexpr float bpm = 116;
    static Score Pass(int pass, std::vector<std::string>* problems = nullptr);
};

} // namespace game::synth
