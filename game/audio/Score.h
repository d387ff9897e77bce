#pragma once
#include <cstdint>
#include <vector>

#include "game/audio/NoteEvent.h"

namespace game::synth {

// One pass of a piece: its notes in time order and its length. A piece plays pass after pass;
// notes still ringing at the end of one carry over into the next.
struct Score {
    std::int64_t passFrames = 0;
    double framesPerBeat = 0;
    std::vector<NoteEvent> events;
};

} // namespace game::synth
