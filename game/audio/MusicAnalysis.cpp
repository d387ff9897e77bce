/*
 * Turns samples into figures that can be compared: spectra, pitch-class profiles and levels.
 * Chromagram cuts the clip into overlapping or spaced blocks, runs each through Spectrum and folds
 * the bins into twelve classes. Resemblance then compares two such series, which must have been
 * made with the same hop. The level functions work on the samples directly.
 */
#include "game/audio/MusicAnalysis.h"

#include "game/audio/SynthConstants.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace game::synth {

namespace {

// In-place radix-2 transform. The length must be a power of two, because both the reordering and
// the doubling passes rely on it.
void Fft(std::vector<std::complex<float>>& a) {
    const std::size_t n = a.size();
    // Puts the elements in bit-reversed order, with j counting upwards from the top bit. For n =
    // 8, index 1 (001) trades places with 4 (100). The test i < j stops a pair from being swapped
    // back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Merges neighbouring transforms of half the length, doubling until one spans the whole array.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        float angle = -2.f * pi / float(len);
        std::complex<float> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<float> w(1.f, 0.f);
            for (std::size_t k = 0; k < len / 2; ++k) {
                std::complex<float> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

} // namespace

std::vector<float> MusicAnalysis::Spectrum(const float* mono, std::size_t size) {
    std::vector<std::complex<float>> a(size);
    for (std::size_t i = 0; i < size; ++i) {
        // The Hann window fades the block's edges, so a tone between two bins leaks less into
        // distant ones. It also halves the level: a full-scale sine centred on a bin reads about
        // 0.5.
        float hann = 0.5f - 0.5f * std::cos(2.f * pi * float(i) / float(size));
        a[i] = {mono[i] * hann, 0.f};
    }
    Fft(a);
    std::vector<float> m(size / 2 + 1);
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i] = std::abs(a[i]) * (2.f / float(size));
    return m;
}

std::vector<MusicAnalysis::Chroma> MusicAnalysis::Chromagram(const std::vector<float>& stereo, float hop) {
    // At 44.1 kHz a block lasts about 93 ms and the bins lie about 10.8 Hz apart.
    const std::size_t size = 4096, frames = stereo.size() / 2, step = std::size_t(hop * float(sampleRate));
    // Which pitch class each bin in range belongs to.
    std::vector<int> classOf(size / 2 + 1, -1);
    for (std::size_t k = 1; k < classOf.size(); ++k) {
        float hz = float(k) * float(sampleRate) / float(size);
        if (hz < 100.f || hz > 5000.f) continue;
        // Rounds to the nearest semitone. Bin 41 is about 441 Hz, which gives note 69 and class 9,
        // an A.
        int midi = int(std::lround(69.f + 12.f * std::log2(hz / 440.f)));
        classOf[k] = ((midi % 12) + 12) % 12;
    }
    std::vector<Chroma> out;
    std::vector<float> mono(size);
    // A tail shorter than a block is dropped, and a hop that rounds down to no frames yields an
    // empty result instead of an endless loop.
    for (std::size_t start = 0; start + size <= frames && step > 0; start += step) {
        for (std::size_t i = 0; i < size; ++i)
            mono[i] = 0.5f * (stereo[2 * (start + i)] + stereo[2 * (start + i) + 1]);
        std::vector<float> m = Spectrum(mono.data(), size);
        Chroma c{};
        for (std::size_t k = 0; k < m.size(); ++k)
            if (classOf[k] >= 0) c[std::size_t(classOf[k])] += m[k] * m[k];
        float mean = 0.f;
        for (float& v : c) {
            v = std::sqrt(v);
            mean += v / 12.f;
        }
        float length = 0.f;
        for (float& v : c) {
            // Without the mean removed, all profiles would be positive and even unrelated chords
            // would look alike.
            v -= mean;
            length += v * v;
        }
        length = std::sqrt(length);
        for (float& v : c)
            v = length > 1e-9f ? v / length : 0.f;
        out.push_back(c);
    }
    return out;
}

float MusicAnalysis::Resemblance(const std::vector<Chroma>& a, const std::vector<Chroma>& b, float hop) {
    // Both are counted in profiles: a hop of 0.5 s gives a window of 16 and a stride of 2.
    const std::size_t window = std::size_t(std::lround(8.f / hop)),
                      stride = std::size_t(std::lround(1.f / hop));
    if (a.size() < window || b.size() < window) return 0.f;
    double total = 0.0;
    int count = 0;
    // A hop above 2 s rounds the stride to 0, so it is raised to 1 to keep the loop moving.
    for (std::size_t i = 0; i + window <= a.size(); i += std::max<std::size_t>(stride, 1)) {
        float best = -1.f;
        // Every offset in b is tried, so a passage is found even where it starts at another time.
        // The profiles have unit length, which makes each dot product a cosine.
        for (std::size_t j = 0; j + window <= b.size(); ++j) {
            float sum = 0.f;
            for (std::size_t k = 0; k < window; ++k)
                for (std::size_t c = 0; c < 12; ++c)
                    sum += a[i + k][c] * b[j + k][c];
            best = std::max(best, sum / float(window));
        }
        total += best;
        ++count;
    }
    return count ? float(total / count) : 0.f;
}

std::vector<float> MusicAnalysis::LevelsDb(const std::vector<float>& stereo, float windowSeconds) {
    const std::size_t window = std::max<std::size_t>(1, std::size_t(windowSeconds * float(sampleRate)));
    std::vector<float> out;
    for (std::size_t start = 0; start + window <= stereo.size() / 2; start += window) {
        double e = 0.0;
        // The window counts frames, so it covers twice as many interleaved samples, and the mean
        // divides by the same number.
        for (std::size_t i = 2 * start; i < 2 * (start + window); ++i)
            e += double(stereo[i]) * stereo[i];
        out.push_back(float(10.0 * std::log10(std::max(e / double(2 * window), 1e-12))));
    }
    return out;
}

float MusicAnalysis::RmsDb(const std::vector<float>& stereo) {
    double e = 0.0;
    for (float s : stereo)
        e += double(s) * s;
    // An empty clip divides by 1 instead of 0 and reads -120 dB.
    return float(10.0 * std::log10(std::max(e / double(std::max<std::size_t>(stereo.size(), 1)), 1e-12)));
}

} // namespace game::synth
