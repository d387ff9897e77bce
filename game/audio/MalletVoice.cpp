/*
 * Makes a mallet note by letting two modulating sines push the phase of a carrier sine. The
 * modulation fades faster than the amplitude, so the note begins bright and turns nearly pure.
 */
#include "game/audio/MalletVoice.h"

namespace game::synth {

MalletVoice::MalletVoice(float hz, float gate, float velocity)
    : TimedVoice(gate + kRelease), amp(0.002f, 1.4f, 0.f, kRelease), velocity(velocity),
      bodyIndex(0.25f + 0.35f * velocity), knockIndex(0.3f * velocity), bodyFade(DecayFactor(0.5f)),
      knockFade(DecayFactor(0.06f)), knockLeft(Frames(0.06f)) {
    amp.Start(gate);
    carrier.SetFrequency(hz);
    body.SetFrequency(hz);
    // Two octaves above the note, for the click of the hit.
    knock.SetFrequency(hz * 4.f);
}

bool MalletVoice::Render(float* out, int frames) {
    int n = Take(out, frames);
    for (int i = 0; i < n; ++i) {
        float pm = bodyIndex * body.Next();
        if (knockLeft > 0) {
            pm += knockIndex * knock.Next();
            knockIndex *= knockFade;
            --knockLeft;
        }
        out[i] = velocity * amp.Next() * carrier.Next(pm);
        // Settles at 0.04 rather than zero, which keeps a trace of colour in the tail.
        bodyIndex = 0.04f + (bodyIndex - 0.04f) * bodyFade;
    }
    return Alive();
}

} // namespace game::synth
