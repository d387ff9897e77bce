#pragma once
#include "game/audio/SynthConstants.h"

namespace game::synth {

// ADSR envelope, advanced one sample at a time. The attack is linear (short attacks must not
// click); decay and release are exponential because that is how struck and plucked things fade.
// Header-only, so a note's envelope stays in registers while the note renders.
class Envelope {
  public:
    // Times in seconds; decay and release are the times to fall by 60 dB.
    Envelope(float attack, float decay, float sustain, float release)
        : attackStep(attack > 0.f ? 1.f / (attack * float(sampleRate)) : 1.f),
          decayFactor(DecayFactor(decay)), sustain(sustain), releaseFactor(DecayFactor(release)) {}

    // Begins a note that is held for gateSeconds and then released.
    void Start(float gateSeconds) {
        gateFrames = Frames(gateSeconds);
        position = 0;
        level = 0.f;
        attacking = true;
    }
    float Next() {
        if (position >= gateFrames) {
            level *= releaseFactor;
        } else if (attacking) {
            level += attackStep;
            if (level >= 1.f) {
                level = 1.f;
                attacking = false;
            }
        } else {
            level = sustain + (level - sustain) * decayFactor;
        }
        ++position;
        return level;
    }

  private:
    float attackStep;
    float decayFactor;
    float sustain;
    float releaseFactor;
    int gateFrames = 0;
    int position = 0;
    float level = 0.f;
    bool attacking = true;
};

} // namespace game::synth
