/*
 * Measures how loud a clip seems, scales it to a target level and bends the remaining peaks under
 * a ceiling. Finish runs these steps in that order, so the loudness it aims at is the one before
 * limiting.
 */
#include "game/audio/Mastering.h"

#include "game/audio/StereoBuffer.h"
#include "game/audio/SynthConstants.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game::synth {

namespace {

constexpr float knee = 0.8f;
constexpr float ceiling = 0.98f;

} // namespace

float Mastering::Loudness(const StereoBuffer& buffer, bool wholeClip) {
    size_t frames = size_t(buffer.Frames());
    if (frames == 0) return -120.f;
    // First-order weighting is plenty for levelling and a quarter of the work of biquads.
    const float lowPole = std::exp(-2.f * pi * 90.f / float(sampleRate));
    const float presencePole = std::exp(-2.f * pi * 1500.f / float(sampleRate));
    // A 4 dB lift expressed as the extra share to add, about 0.58 of the signal above 1500 Hz.
    const float presenceBoost = std::pow(10.f, 4.f / 20.f) - 1.f;
    float lowL = 0.f, lowR = 0.f, midL = 0.f, midR = 0.f;
    // A clip shorter than 50 ms becomes a single window of its own length.
    size_t window = wholeClip ? frames : std::min(frames, size_t(Frames(0.05f)));
    // The window's energies are kept in a ring, so the measure needs no copy of the clip.
    std::vector<double> ring(wholeClip ? 0 : window, 0.0);
    double sum = 0.0, best = 0.0;
    size_t slot = 0;
    for (size_t i = 0; i < frames; ++i) {
        float inL = buffer.Left(int(i)), inR = buffer.Right(int(i));
        lowL = lowPole * lowL + (1.f - lowPole) * inL;
        lowR = lowPole * lowR + (1.f - lowPole) * inR;
        float l = inL - lowL, r = inR - lowR;
        midL = presencePole * midL + (1.f - presencePole) * l;
        midR = presencePole * midR + (1.f - presencePole) * r;
        l += presenceBoost * (l - midL);
        r += presenceBoost * (r - midR);
        double e = 0.5 * (double(l) * l + double(r) * r);
        sum += e;
        if (!wholeClip) {
            // The slot still holds the energy from one window ago, so it must be subtracted before
            // it is overwritten.
            sum -= ring[slot];
            ring[slot] = e;
            if (++slot == window) slot = 0;
        }
        // Partial sums at the start are skipped. For a whole clip this passes only on the last
        // frame, giving the plain mean.
        if (i + 1 >= window) best = std::max(best, sum);
    }
    // The floor of 1e-12 reads as -120 dB, the same as an empty clip, and keeps the logarithm
    // finite.
    return float(10.0 * std::log10(std::max(best / double(window), 1e-12)));
}

void Mastering::Finish(StereoBuffer& buffer, float targetDb, bool wholeClip) {
    float peak = buffer.Peak();
    // Silence has no level to raise, and the peak is a divisor below.
    if (peak <= 0.f) return;
    float gain = std::pow(10.f, (targetDb - Loudness(buffer, wholeClip)) / 20.f);
    // With a peak of 0.8 the gain stops at 1.25, so a clip with tall peaks may end below its
    // target.
    buffer.Scale(std::min(gain, 1.f / peak));
    SoftLimit(buffer);
}

void Mastering::SoftLimit(StereoBuffer& buffer) {
    SoftLimit(buffer.Data(), 2 * size_t(buffer.Frames()));
}

void Mastering::SoftLimit(float* s, std::size_t count) {
    auto shape = [](float x) {
        float a = std::fabs(x);
        if (a <= knee) return x;
        // The curve meets the straight part at the knee with the same slope, so there is no
        // audible corner. An input of 1.0 comes out at about 0.945.
        float bent = knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
        return x < 0.f ? -bent : bent;
    };
    for (size_t i = 0; i < count; ++i)
        s[i] = shape(s[i]);
}

} // namespace game::synth
