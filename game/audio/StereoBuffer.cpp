/*
 * Sums mono voices and other buffers into interleaved stereo samples, then shapes the result and
 * turns it into an audio clip. Mixing adds to what is already there, so voices may overlap. ToClip
 * comes last, because it empties the buffer.
 */
#include "game/audio/StereoBuffer.h"

#include "game/audio/SynthConstants.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game::synth {

StereoBuffer::StereoBuffer(int frames) : samples(2 * size_t(std::max(frames, 0)), 0.f) {}

StereoBuffer::StereoBuffer(std::vector<float> interleaved) : samples(std::move(interleaved)) {
    // An unpaired last sample is dropped, so each left sample has its right partner.
    if (samples.size() % 2 != 0) samples.pop_back();
}

void StereoBuffer::AddMono(const std::vector<float>& mono, int offset, float gain, float pan, bool wrap) {
    long frames = Frames();
    if (frames == 0) return;
    // Pan 0 gives 45 degrees, where both sides get the plain gain; hard left gives 1.414 times the
    // gain on the left and nothing on the right.
    float angle = (std::clamp(pan, -1.f, 1.f) + 1.f) * 0.25f * pi;
    float gl = gain * std::cos(angle) * 1.41421356f;
    float gr = gain * std::sin(angle) * 1.41421356f;
    // Mixed in runs that never cross the end, so the inner loop is a plain multiply-add.
    long source = 0, length = long(mono.size());
    long pos = offset;
    if (wrap) {
        // The remainder keeps its sign: offset -10 in 100 frames stays -10, then becomes 90.
        pos %= frames;
        if (pos < 0) pos += frames;
    } else if (pos < 0) {
        // Offset -3 skips the voice's first three samples.
        source = -pos;
        pos = 0;
    }
    while (source < length) {
        long run = std::min(length - source, frames - pos);
        if (run <= 0) break;
        const float* in = mono.data() + source;
        float* out = samples.data() + 2 * pos;
        for (long i = 0; i < run; ++i) {
            out[2 * i] += gl * in[i];
            out[2 * i + 1] += gr * in[i];
        }
        source += run;
        if (!wrap) break;
        pos = 0;
    }
}

void StereoBuffer::AddTiled(const StereoBuffer& other, float gain) {
    size_t n = other.samples.size();
    // With a step of zero the loop below would never end.
    if (n == 0) return;
    for (size_t start = 0; start < samples.size(); start += n) {
        size_t run = std::min(n, samples.size() - start);
        for (size_t i = 0; i < run; ++i)
            samples[start + i] += gain * other.samples[i];
    }
}

void StereoBuffer::Scale(float gain) {
    for (float& s : samples)
        s *= gain;
}

float StereoBuffer::Peak() const {
    float peak = 0.f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

void StereoBuffer::FadeOut(int frames) {
    int n = std::min(frames, Frames());
    int start = Frames() - n;
    for (int i = 0; i < n; ++i) {
        // Counting from i + 1 brings the last frame to zero: four frames get about 0.85, 0.5, 0.15
        // and 0.
        float g = 0.5f + 0.5f * std::cos(pi * float(i + 1) / float(n));
        Left(start + i) *= g;
        Right(start + i) *= g;
    }
}

engine::AudioClipPtr StereoBuffer::ToClip(const std::string& name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = sampleRate;
    clip->channels = 2;
    clip->samples = std::move(samples);
    // A moved-from vector has no guaranteed size, so it is emptied explicitly.
    samples.clear();
    return clip;
}

} // namespace game::synth
