#pragma once
#include "game/core/audio/StereoBuffer.h"

namespace game::synth {

// The background tune: eight bars of C - Am - F - G at an easy 100 beats a minute, a mallet
// melody over a strummed string, a soft pad, a round bass and light percussion. Every note
// that rings past the last bar is wrapped onto the first, and the room hears the end before
// the start, so the loop has no seam.
class MusicSynth {
  public:
    static constexpr int bars = 8;
    static constexpr int beatsPerBar = 4;
    static constexpr float secondsPerBeat = 0.6f;

    static StereoBuffer Render();
};

} // namespace game::synth
