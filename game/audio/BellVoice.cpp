/*
 * Sums five damped sines, each computed from its own last two samples, so rendering needs no call
 * to sin.
 */
#include "game/audio/BellVoice.h"

#include <cmath>

namespace game::synth {

BellVoice::BellVoice(float hz, float seconds, float brightness) : TimedVoice(seconds), ramp(Frames(0.0015f)) {
    struct Partial {
        float ratio, amp, decay;
    };
    const std::array<Partial, 5> partials = {{{1.f, 1.f, 1.f},
                                              {2.f, 0.32f, 0.6f},
                                              {3.01f, 0.12f, 0.4f},
                                              {4.16f, 0.14f * brightness, 0.18f},
                                              {5.43f, 0.08f * brightness, 0.1f}}};
    for (std::size_t p = 0; p < partials.size(); ++p) {
        float f = hz * partials[p].ratio;
        // Skipped partials keep zero coefficients and stay silent: at 4000 Hz the fourth would be
        // 16640 Hz, so the top two drop out.
        if (f > 16000.f) continue;
        float w = 2.f * pi * f / float(sampleRate), r = DecayFactor(seconds * partials[p].decay);
        c1[p] = 2.f * r * std::cos(w);
        c2[p] = -r * r;
        // With y2 at zero this seeds amp * r^n * sin(n * w) at n = 1.
        y1[p] = partials[p].amp * r * std::sin(w);
    }
}

bool BellVoice::Render(float* out, int frames) {
    int n = Take(out, frames);
    for (int i = 0; i < n; ++i) {
        float sum = 0.f;
        for (std::size_t p = 0; p < 5; ++p) {
            float y = c1[p] * y1[p] + c2[p] * y2[p];
            y2[p] = y1[p];
            y1[p] = y;
            // y2 now holds the older value, so the first output is the seed itself.
            sum += y2[p];
        }
        out[i] = sum * Soften(position++, ramp);
    }
    return Alive();
}

} // namespace game::synth
