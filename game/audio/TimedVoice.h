#pragma once
#include <algorithm>

#include "game/audio/NoteVoice.h"
#include "game/audio/SynthConstants.h"

namespace game::synth {

// Counts a note's frames down; every voice ends on its own schedule.
class TimedVoice : public NoteVoice {
  protected:
    explicit TimedVoice(float seconds) : remaining(std::max(1, Frames(seconds))) {}
    // Frames of this block the note still fills; the rest of `out` is cleared.
    int Take(float* out, int frames) {
        int n = std::min(frames, remaining);
        std::fill(out + n, out + frames, 0.f);
        remaining -= n;
        return n;
    }
    bool Alive() const { return remaining > 0; }
    // A linear ramp over a note's first samples: a partial that starts at a steep slope clicks.
    static float Soften(int position, int rampFrames) {
        return position < rampFrames ? float(position) / float(rampFrames) : 1.f;
    }

  private:
    int remaining;
};

} // namespace game::synth
