/*
 * Builds each sound in one go from decaying modes, swept sines and filtered noise. Except in
 * Whoosh, which writes both channels directly, the work is done in a mono buffer that is then laid
 * into a stereo one. Where a reverb follows, the stereo buffer has a length of its own, and the
 * fade comes last so that it also closes the tail. Each effect draws from its own noise source, so
 * the order of the draws is part of the sound.
 */
#include "game/audio/PercussiveEffects.h"

#include "game/audio/Biquad.h"
#include "game/audio/Noise.h"
#include "game/audio/Oscillator.h"
#include "game/audio/Resonator.h"
#include "game/audio/Reverb.h"
#include "game/audio/Svf.h"
#include "game/audio/SynthConstants.h"
#include "game/audio/Voices.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game::synth {

namespace {

// One partial of a struck object; decay is the time to fall by 60 dB, as Resonator takes it.
struct Mode {
    float hz, decay, amp;
};

// A hit on a small hard object: a soft pulse (not a single-sample impulse, whose top end
// is harsh) rings a few modes, plus a breath of filtered noise for the contact itself.
void Strike(std::vector<float>& out, int at, float strength, const std::vector<Mode>& modes, float noiseAmp,
            float noiseHz, Noise& noise) {
    const int pulse = 16;
    std::vector<Resonator> rings;
    for (const Mode& m : modes)
        rings.emplace_back(m.hz, m.decay);
    Biquad hiss = Biquad::BandPass(noiseHz, 0.9f);
    float hissLevel = 1.f, hissFade = DecayFactor(0.012f);
    // Adds to what is already there, so strikes can overlap. Each rings until the buffer ends, and
    // one placed past the end adds nothing.
    for (size_t i = size_t(at); i < out.size(); ++i) {
        int k = int(i) - at;
        // A raised cosine whose 16 samples sum to 1, so low modes get about the same push as from
        // a single sample of height 1, while the peak, at k = 8, is only 2/16.
        float x = k < pulse ? (1.f - std::cos(2.f * pi * float(k) / float(pulse))) / float(pulse) : 0.f;
        float y = 0.f;
        for (size_t m = 0; m < rings.size(); ++m)
            y += modes[m].amp * rings[m].Process(x);
        // The noise rises along with the pulse, as k / 16, so it does not begin with a step.
        float ramp = k < pulse ? float(k) / float(pulse) : 1.f;
        y += noiseAmp * ramp * hissLevel * hiss.Process(noise.Next());
        hissLevel *= hissFade;
        out[i] += strength * y;
    }
}

StereoBuffer Centre(const std::vector<float>& mono, int frames) {
    StereoBuffer out(frames);
    out.AddMono(mono, 0, 1.f, 0.f);
    return out;
}

} // namespace

StereoBuffer PercussiveEffects::Click() {
    Noise noise(101);
    std::vector<float> mono(size_t(Frames(0.09f)), 0.f);
    Strike(mono, 0, 1.f, {{1500.f, 0.05f, 1.f}, {3100.f, 0.025f, 0.4f}, {650.f, 0.07f, 0.6f}}, 0.25f, 4000.f,
           noise);
    StereoBuffer out = Centre(mono, int(mono.size()));
    out.FadeOut(Frames(0.015f));
    return out;
}

StereoBuffer PercussiveEffects::Tick() {
    Noise noise(102);
    std::vector<float> mono(size_t(Frames(0.08f)), 0.f);
    const std::vector<Mode> modes = {{2600.f, 0.03f, 1.f}, {4300.f, 0.018f, 0.45f}, {1700.f, 0.04f, 0.5f}};
    // The escapement lets go twice in quick succession, which is what makes a tick a tick.
    Strike(mono, 0, 1.f, modes, 0.3f, 5000.f, noise);
    Strike(mono, Frames(0.011f), 0.45f, modes, 0.2f, 5000.f, noise);
    Biquad tame = Biquad::LowPass(9000.f);
    tame.Process(mono);
    StereoBuffer out = Centre(mono, int(mono.size()));
    out.FadeOut(Frames(0.015f));
    return out;
}

StereoBuffer PercussiveEffects::Pop() {
    Noise noise(103);
    std::vector<float> mono(size_t(Frames(0.12f)), 0.f);
    float phase = 0.f, level = 1.f, fade = DecayFactor(0.11f);
    Biquad snap = Biquad::LowPass(2500.f);
    for (size_t i = 0; i < mono.size(); ++i) {
        float t = float(i) / float(sampleRate);
        // The pitch climbs from 380 Hz towards 1280 Hz; after 15 ms it has covered 63% of the way,
        // about 949 Hz.
        float hz = 380.f + 900.f * (1.f - std::exp(-t / 0.015f));
        // Phase counts cycles and has to add up the moving frequency; hz * t would give a wrong
        // pitch during the sweep.
        phase += hz / float(sampleRate);
        float attack = std::min(1.f, t / 0.0008f);
        float transient = t < 0.0015f ? 0.35f * attack * snap.Process(noise.Next()) : 0.f;
        mono[i] =
            attack * level * (Oscillator::Sine(phase) + 0.15f * Oscillator::Sine(2.f * phase)) + transient;
        level *= fade;
    }
    StereoBuffer out(Frames(0.25f));
    out.AddMono(mono, 0, 1.f, 0.f);
    Reverb(0.3f, 0.5f).Apply(out, 0.12f);
    out.FadeOut(Frames(0.05f));
    return out;
}

StereoBuffer PercussiveEffects::Thud() {
    Noise noise(104);
    std::vector<float> mono(size_t(Frames(0.3f)), 0.f);
    float phase = 0.f, level = 1.f, fade = DecayFactor(0.25f);
    for (size_t i = 0; i < mono.size(); ++i) {
        float t = float(i) / float(sampleRate);
        // Falls from 160 Hz towards 70 Hz, passing about 103 Hz at 30 ms.
        phase += (70.f + 90.f * std::exp(-t / 0.03f)) / float(sampleRate);
        mono[i] = 0.4f * std::min(1.f, t / 0.0015f) * level * Oscillator::Sine(phase);
        level *= fade;
    }
    // The deep body is lost on a phone speaker; the knock and the felt are what it plays.
    Strike(mono, 0, 1.2f, {{300.f, 0.09f, 1.f}, {480.f, 0.07f, 0.8f}, {850.f, 0.045f, 0.45f}}, 0.f, 1000.f,
           noise);
    // The strike above has no audible noise but still draws one value a sample, so the felt gets
    // the part of the sequence that follows.
    Biquad felt = Biquad::LowPass(1100.f);
    float feltLevel = 0.7f, feltFade = DecayFactor(0.05f);
    for (size_t i = 0; i < mono.size(); ++i) {
        float attack = std::min(1.f, float(i) / float(Frames(0.0015f)));
        mono[i] += attack * feltLevel * felt.Process(noise.Next());
        feltLevel *= feltFade;
    }
    StereoBuffer out(Frames(0.4f));
    out.AddMono(mono, 0, 1.f, 0.f);
    Reverb(0.2f, 0.6f).Apply(out, 0.08f);
    out.FadeOut(Frames(0.08f));
    return out;
}

StereoBuffer PercussiveEffects::Pluck() {
    Noise noise(105);
    std::vector<float> mono = Voices::Pluck(740.f, 0.3f, 0.6f, noise);
    Biquad tsk = Biquad::HighPass(2500.f);
    float level = 0.2f, fade = DecayFactor(0.02f);
    for (size_t i = 0; i < mono.size(); ++i) {
        float attack = std::min(1.f, float(i) / float(Frames(0.001f)));
        mono[i] += attack * level * tsk.Process(noise.Next());
        level *= fade;
    }
    Biquad::LowPass(9000.f).Process(mono);
    StereoBuffer out(Frames(0.45f));
    out.AddMono(mono, 0, 1.f, 0.f);
    Reverb(0.3f, 0.4f).Apply(out, 0.1f);
    out.FadeOut(Frames(0.06f));
    return out;
}

StereoBuffer PercussiveEffects::Shutter() {
    Noise noise(106);
    std::vector<float> mono(size_t(Frames(0.26f)), 0.f);
    // pitch scales the modes and the noise band together: at 0.82 the 1200 Hz mode moves to 984 Hz
    // and the noise from 2500 Hz to 2050 Hz.
    auto blade = [&](int at, float pitch, float strength) {
        Strike(mono, at, strength,
               {{1200.f * pitch, 0.03f, 1.f}, {3300.f * pitch, 0.02f, 0.6f}, {5200.f * pitch, 0.012f, 0.3f}},
               0.5f, 2500.f * pitch, noise);
    };
    // Open and close of the blades, the second one lower, with the slide of the curtain between.
    blade(0, 1.f, 1.f);
    blade(Frames(0.085f), 0.82f, 0.85f);
    Biquad slide = Biquad::BandPass(1400.f, 1.4f);
    for (size_t i = 0; i < mono.size(); ++i) {
        float t = float(i) / float(sampleRate);
        // A lopsided triangle: silent until 10 ms, full at 30 ms and back to zero at 80 ms, just
        // before the second blade at 85 ms.
        float shape = t < 0.01f || t > 0.08f ? 0.f : (t < 0.03f ? (t - 0.01f) / 0.02f : (0.08f - t) / 0.05f);
        mono[i] += 0.07f * shape * slide.Process(noise.Next());
    }
    Biquad::LowPass(11000.f).Process(mono);
    StereoBuffer out(Frames(0.32f));
    out.AddMono(mono, 0, 1.f, 0.f);
    Reverb(0.15f, 0.5f).Apply(out, 0.07f);
    out.FadeOut(Frames(0.05f));
    return out;
}

StereoBuffer PercussiveEffects::Whoosh() {
    Noise noise(107);
    const int frames = Frames(0.8f);
    StereoBuffer out(frames);
    Svf air(300.f, 1.1f);
    Svf airRight(300.f, 1.1f);
    for (int i = 0; i < frames; ++i) {
        float u = float(i) / float(frames);
        // Slow approach, quicker departure; brighter while it is close, as a passing object is.
        float e = Oscillator::Sine(0.5f * std::pow(u, 1.2f));
        // u stays below 1, so the sine covers less than half a cycle and e does not go negative,
        // as the root needs. The peak falls at u = 0.56, and raising e to the power 1.5 narrows
        // the swell.
        e *= std::sqrt(e);
        // Retuning every 16 samples spares a pow on each one. The filter runs from 250 Hz at
        // silence to 3000 Hz at the peak, with the right side 6% higher.
        if (i % 16 == 0) {
            float hz = 250.f * std::pow(12.f, e);
            air.Set(hz, 1.1f);
            airRight.Set(hz * 1.06f, 1.1f);
        }
        float common = noise.Next();
        Svf::Out l = air.Process(0.8f * common + 0.2f * noise.Next());
        Svf::Out r = airRight.Process(0.8f * common + 0.2f * noise.Next());
        // In cycles, from 0.0375 to 0.2125, so the sound crosses from left to right without
        // leaving either side silent. A quarter cycle more turns the sine into a cosine, which
        // keeps gl * gl + gr * gr at 1.
        float angle = (0.15f + 0.7f * u) * 0.25f;
        float gl = Oscillator::Sine(angle + 0.25f), gr = Oscillator::Sine(angle);
        out.Left(i) = e * gl * (l.band + 0.3f * l.low);
        out.Right(i) = e * gr * (r.band + 0.3f * r.low);
    }
    // Air, not hiss: the band's skirt would otherwise carry far above the sweep.
    Biquad topL = Biquad::LowPass(6000.f), topR = Biquad::LowPass(6000.f);
    for (int i = 0; i < frames; ++i) {
        out.Left(i) = topL.Process(out.Left(i));
        out.Right(i) = topR.Process(out.Right(i));
    }
    out.FadeOut(Frames(0.02f));
    return out;
}

} // namespace game::synth
