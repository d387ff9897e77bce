/*
 * Renders the three kit sounds once, so drum hits can later be copied from memory. The kick is a
 * sine whose pitch falls, while the snap and shaker are filtered noise shaped by an envelope.
 */
#include "game/audio/DrumKit.h"

#include <algorithm>
#include <cmath>

#include "game/audio/Biquad.h"
#include "game/audio/Envelope.h"
#include "game/audio/Noise.h"
#include "game/audio/Oscillator.h"
#include "game/audio/SynthConstants.h"

namespace game::synth {

namespace {

std::vector<float> Kick() {
    std::vector<float> v(std::size_t(Frames(0.3f)));
    float phase = 0.f, level = 1.f, fade = DecayFactor(0.3f);
    for (std::size_t i = 0; i < v.size(); ++i) {
        float t = float(i) / float(sampleRate);
        // The pitch starts at 110 Hz and sinks towards 50 Hz: after 25 ms it is 50 + 60 / e, about
        // 72 Hz.
        phase += (50.f + 60.f * std::exp(-t / 0.025f)) / float(sampleRate);
        v[i] = std::min(1.f, t / 0.002f) * level * Oscillator::Sine(phase);
        level *= fade;
    }
    return v;
}

std::vector<float> Filtered(Noise& noise, float seconds, Biquad filter, Envelope env) {
    std::vector<float> v(std::size_t(Frames(seconds)));
    // The gate spans the whole buffer, so the envelope's release never begins here.
    env.Start(seconds);
    for (float& s : v)
        s = env.Next() * filter.Process(noise.Next());
    return v;
}

} // namespace

DrumKit DrumKit::Make() {
    // Both noise sounds draw from this one generator in turn, so swapping them or changing the
    // first length alters the second.
    Noise noise(401);
    DrumKit kit;
    kit.kick = Kick();
    kit.snap = Filtered(noise, 0.15f, Biquad::BandPass(2000.f, 1.5f), Envelope(0.001f, 0.09f, 0.f, 0.05f));
    kit.shaker = Filtered(noise, 0.09f, Biquad::HighPass(5000.f), Envelope(0.004f, 0.06f, 0.f, 0.03f));
    return kit;
}

} // namespace game::synth
