#include "game/audio/Reverb.h"

#include "game/audio/StereoBuffer.h"
#include "game/audio/SynthConstants.h"

#include <algorithm>
#include <cmath>

namespace game::synth {

namespace {

// Prime lengths (in samples at the room's half rate) so the combs' echoes never line up.
constexpr std::array<int, 4> combLengths = {557, 641, 709, 787};
constexpr std::array<int, 2> allpassLengths = {277, 173};
constexpr int stereoSpread = 11;
constexpr float inputGain = 0.03f;
constexpr int block = 512;

} // namespace

Reverb::Reverb(float roomSize, float damping)
    : feedback(0.7f + 0.28f * std::clamp(roomSize, 0.f, 1.f)), damping(std::clamp(damping, 0.f, 1.f) * 0.4f) {
    for (size_t i = 0; i < combLengths.size(); ++i)
        combs[i].line.assign(size_t(combLengths[i]), 0.f);
    for (size_t i = 0; i < allpassLengths.size(); ++i) {
        allpassLeft[i].line.assign(size_t(allpassLengths[i]), 0.f);
        allpassRight[i].line.assign(size_t(allpassLengths[i] + stereoSpread), 0.f);
    }
}

// Each filter runs over a whole block with its state in locals; sample by sample through all
// filters, the state would round-trip through memory at every step.
void Reverb::Comb::Run(const float* in, float* out, int count, float feedback, float damping) {
    float* data = line.data();
    const size_t length = line.size();
    size_t i = index;
    float s = store;
    for (int n = 0; n < count; ++n) {
        float y = data[i];
        s = y * (1.f - damping) + s * damping;
        data[i] = in[n] + s * feedback;
        if (++i == length) i = 0;
        out[n] += y;
    }
    index = i;
    store = s;
}

void Reverb::Allpass::Run(float* io, int count) {
    float* data = line.data();
    const size_t length = line.size();
    size_t i = index;
    for (int n = 0; n < count; ++n) {
        float delayed = data[i];
        data[i] = io[n] + delayed * 0.5f;
        if (++i == length) i = 0;
        io[n] = delayed - io[n];
    }
    index = i;
}

void Reverb::Run(StereoBuffer& buffer, int begin, int end, float wet) {
    float* s = buffer.Data();
    std::array<float, block> in{}, tailLeft{}, tailRight{};
    for (int start = begin; start < end; start += 2 * block) {
        int pairs = std::min(block, (end - start + 1) / 2);
        for (int p = 0; p < pairs; ++p) {
            int i = start + 2 * p;
            // A 1-3-3-1 average before dropping every other sample keeps the top octave from
            // folding down into the room's audible range.
            float a = 0.5f * (s[2 * i] + s[2 * i + 1]);
            float b = i + 1 < end ? 0.5f * (s[2 * i + 2] + s[2 * i + 3]) : a;
            float c = i + 2 < end ? 0.5f * (s[2 * i + 4] + s[2 * i + 5]) : b;
            in[size_t(p)] = inputGain * 0.125f * (previousIn + 3.f * a + 3.f * b + c);
            previousIn = b;
        }
        std::fill(tailLeft.begin(), tailLeft.begin() + pairs, 0.f);
        for (Comb& comb : combs)
            comb.Run(in.data(), tailLeft.data(), pairs, feedback, damping);
        std::copy(tailLeft.begin(), tailLeft.begin() + pairs, tailRight.begin());
        for (Allpass& a : allpassLeft)
            a.Run(tailLeft.data(), pairs);
        for (Allpass& a : allpassRight)
            a.Run(tailRight.data(), pairs);
        if (wet > 0.f) {
            for (int p = 0; p < pairs; ++p) {
                int i = start + 2 * p;
                float yl = tailLeft[size_t(p)], yr = tailRight[size_t(p)];
                // Back to the full rate by halfway points; the tail is too dark to need better.
                s[2 * i] += wet * 0.5f * (lastLeft + yl);
                s[2 * i + 1] += wet * 0.5f * (lastRight + yr);
                if (i + 1 < end) {
                    s[2 * i + 2] += wet * yl;
                    s[2 * i + 3] += wet * yr;
                }
                lastLeft = yl;
                lastRight = yr;
            }
        } else if (pairs > 0) {
            lastLeft = tailLeft[size_t(pairs - 1)];
            lastRight = tailRight[size_t(pairs - 1)];
        }
    }
}

void Reverb::Apply(StereoBuffer& buffer, float wet) {
    Run(buffer, 0, buffer.Frames(), wet);
}

void Reverb::ApplyLooped(StereoBuffer& buffer, float wet) {
    int frames = buffer.Frames();
    // Long enough for the longest comb to fall by 60 dB; an even start keeps the pairs of the
    // priming pass on the same grid as the real one.
    float tailSeconds = float(combLengths.back()) * 2.f / float(sampleRate) * 6.9078f / -std::log(feedback);
    int prime = std::min(frames, Frames(tailSeconds)) & ~1;
    Run(buffer, frames - prime, frames, 0.f);
    Run(buffer, 0, frames, wet);
}

} // namespace game::synth
