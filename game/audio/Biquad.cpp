/*
 * Designs second-order filters from a frequency and a Q or a gain in decibels, and runs samples
 * through them. Each design hands raw coefficients to the private constructor, which scales them
 * for the sample loop. The state carries over between calls, so a long signal can be filtered in
 * blocks, while an unrelated one needs Reset first.
 */
#include "game/audio/Biquad.h"

#include "game/audio/SynthConstants.h"

#include <algorithm>
#include <cmath>

namespace game::synth {

namespace {

double Omega(float hz) {
    return 2.0 * 3.14159265358979323846 * double(hz) / double(sampleRate);
}

} // namespace

// Dividing by a0 makes it 1, so the sample loop can leave it out.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0(float(b0 / a0)), b1(float(b1 / a0)), b2(float(b2 / a0)), a1(float(a1 / a0)), a2(float(a2 / a0)) {}

Biquad Biquad::LowPass(float hz, float q) {
    double w = Omega(hz), c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::HighPass(float hz, float q) {
    double w = Omega(hz), c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::BandPass(float hz, float q) {
    double w = Omega(hz), c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// Over 40, not 20, because the gain is a * a: +12 dB gives a = 2 and a gain of 4 far above hz,
// against 1 far below.
Biquad Biquad::HighShelf(float hz, float gainDb) {
    double a = std::pow(10.0, gainDb / 40.0), w = Omega(hz), c = std::cos(w);
    double alpha = std::sin(w) / 2.0 * std::sqrt(2.0), sa = 2 * std::sqrt(a) * alpha;
    return Biquad(a * ((a + 1) + (a - 1) * c + sa), -2 * a * ((a - 1) + (a + 1) * c),
                  a * ((a + 1) + (a - 1) * c - sa), (a + 1) - (a - 1) * c + sa, 2 * ((a - 1) - (a + 1) * c),
                  (a + 1) - (a - 1) * c - sa);
}

// At hz the gain is a * a; 0 dB makes both halves equal, so the signal passes unchanged.
Biquad Biquad::Peaking(float hz, float q, float gainDb) {
    double a = std::pow(10.0, gainDb / 40.0), w = Omega(hz), c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    return Biquad(1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a);
}

void Biquad::Process(std::vector<float>& samples) {
    // State in locals: stores through the samples' pointer would otherwise force the
    // compiler to reload it every sample.
    float s1 = z1, s2 = z2;
    for (float& s : samples) {
        float x = s;
        float y = b0 * x + s1;
        s1 = b1 * x - a1 * y + s2;
        s2 = b2 * x - a2 * y;
        s = y;
    }
    z1 = s1;
    z2 = s2;
}

void Biquad::ProcessLooped(std::vector<float>& samples) {
    // A quarter second is many time constants of every filter the clips use.
    size_t prime = std::min(samples.size(), size_t(sampleRate / 4));
    // This picks the overload that takes one float by value, and its result is dropped: only the
    // state advances, and the buffer stays unfiltered for the real pass.
    for (size_t i = samples.size() - prime; i < samples.size(); ++i)
        Process(samples[i]);
    Process(samples);
}

} // namespace game::synth
