/*
 * Plays a plucked string and mutes it quickly once its gate has passed.
 */
#include "game/audio/PluckVoice.h"

namespace game::synth {

PluckVoice::PluckVoice(float hz, float gate, float brightness, Noise& noise)
    : TimedVoice(gate + kRelease), string(hz, 2.5f, brightness, noise), gateFrames(Frames(gate)),
      dampFactor(DecayFactor(kRelease)), ramp(Frames(0.001f)) {}

bool PluckVoice::Render(float* out, int frames) {
    int n = Take(out, frames);
    string.Render(out, std::size_t(n));
    // position and damp persist between calls, so the gate may end in the middle of a block.
    for (int i = 0; i < n; ++i, ++position) {
        if (position >= gateFrames) damp *= dampFactor;
        out[i] *= damp * Soften(position, ramp);
    }
    return Alive();
}

} // namespace game::synth
