/*
 * Mixes a note with its second and third harmonics under one envelope.
 */
#include "game/audio/BassVoice.h"

namespace game::synth {

// The voice lasts the gate plus the release, so the fade has time to finish.
BassVoice::BassVoice(float hz, float gate, float velocity)
    : TimedVoice(gate + kRelease), amp(0.006f, 0.9f, 0.45f, kRelease), velocity(velocity) {
    amp.Start(gate);
    f1.SetFrequency(hz);
    f2.SetFrequency(hz * 2.f);
    f3.SetFrequency(hz * 3.f);
}

bool BassVoice::Render(float* out, int frames) {
    int n = Take(out, frames);
    for (int i = 0; i < n; ++i)
        out[i] = velocity * amp.Next() * (f1.Next() + 0.35f * f2.Next() + 0.12f * f3.Next());
    return Alive();
}

} // namespace game::synth
