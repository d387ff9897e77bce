#include "game/audio/PluckString.h"

#include "game/audio/Noise.h"
#include "game/audio/SynthConstants.h"

#include <algorithm>
#include <cmath>

namespace game::synth {

PluckString::PluckString(float hz, float decaySeconds60dB, float brightness, Noise& noise) {
    // The loop delays by its line, half a sample in the averaging filter and a fraction in the
    // allpass; the fraction keeps chords in tune at high pitches.
    float period = float(sampleRate) / std::max(hz, 20.f);
    int length = std::max(2, int(period - 0.6f));
    float fraction = period - 0.5f - float(length);
    allpassCoeff = (1.f - fraction) / (1.f + fraction);
    loopGain = std::pow(DecayFactor(decaySeconds60dB), period);

    line.resize(size_t(length));
    float smooth = 0.9f - 0.85f * std::clamp(brightness, 0.f, 1.f);
    // Two smoothing stages: one leaves a soft pluck still hissing up to the top octave.
    float state = 0.f, state2 = 0.f, mean = 0.f;
    for (float& s : line) {
        state = state * smooth + noise.Next() * (1.f - smooth);
        state2 = state2 * smooth + state * (1.f - smooth);
        s = state2;
        mean += state2;
    }
    mean /= float(length);
    float peak = 1e-6f;
    for (float& s : line) {
        s -= mean;
        peak = std::max(peak, std::fabs(s));
    }
    for (float& s : line)
        s /= peak;
}

void PluckString::Render(float* out, std::size_t count) {
    // The state lives in locals for the loop: written through the line's pointer, members
    // would have to be reloaded every sample.
    float* data = line.data();
    const std::size_t length = line.size();
    std::size_t i = index;
    float prev = previous, apIn = allpassIn, apOut = allpassOut;
    const float c = allpassCoeff, gain = loopGain;
    for (std::size_t n = 0; n < count; ++n) {
        float y = data[i];
        float averaged = 0.5f * (y + prev);
        prev = y;
        float shifted = c * averaged + apIn - c * apOut;
        apIn = averaged;
        apOut = shifted;
        data[i] = gain * shifted;
        if (++i == length) i = 0;
        out[n] = y;
    }
    index = i;
    previous = prev;
    allpassIn = apIn;
    allpassOut = apOut;
}

} // namespace game::synth
