#include "game/audio/BrassVoice.h"

#include <algorithm>

namespace game::synth {

BrassVoice::BrassVoice(float hz, float gate, float velocity)
    : TimedVoice(gate + kRelease), amp(0.018f, 0.5f, 0.75f, kRelease),
      bite(0.03f, 0.35f, 0.35f, kRelease), saws{Oscillator(Oscillator::Wave::Saw, 0.f),
                                                Oscillator(Oscillator::Wave::Saw, 0.37f),
                                                Oscillator(Oscillator::Wave::Saw, 0.71f)},
      filter(hz * 2.f, 0.9f), hz(hz), velocity(velocity) {
    amp.Start(gate);
    bite.Start(gate);
}

bool BrassVoice::Render(float* out, int frames) {
    static constexpr std::array<float, 3> detune = {1.f, 1.0045f, 0.9958f};
    int n = Take(out, frames);
    for (int i = 0; i < n; ++i, ++position) {
        float b = bite.Next();
        // Pitch and filter move every 16 samples: smooth enough, and a fraction of the cost.
        if (position % 16 == 0) {
            float t = float(position) / float(sampleRate);
            // A slow, late vibrato keeps long notes alive without wobbling the short ones.
            float vibrato =
                1.f + 0.004f * std::min(1.f, std::max(0.f, t - 0.25f) * 3.f) * Oscillator::Sine(5.5f * t);
            for (std::size_t v = 0; v < saws.size(); ++v)
                saws[v].SetFrequency(hz * detune[v] * vibrato);
            filter.Set(hz * (1.5f + 5.f * b * velocity), 0.8f);
        }
        float x = (saws[0].Next() + saws[1].Next() + saws[2].Next()) * (1.f / 3.f);
        out[i] = velocity * amp.Next() * filter.Process(x).low;
    }
    return Alive();
}

} // namespace game::synth
