/*
 * Builds two stereo loops from filtered noise, shaped by slow curves and sprinkled with short
 * bubbles, then puts a little reverb over the whole. Each sound has one noise source, and the
 * filtered beds, the bubble places and the bubble shapes all draw from it in turn, so an added or
 * reordered draw changes what follows. The seam stays hidden because the filters and the reverb
 * run around the loop and the modulation curves meet themselves at its ends.
 */
#include "game/audio/AmbienceLoops.h"

#include "game/audio/Biquad.h"
#include "game/audio/Noise.h"
#include "game/audio/Oscillator.h"
#include "game/audio/Reverb.h"
#include "game/audio/SynthConstants.h"
#include "game/audio/Voices.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game::synth {

namespace {

// The noise is taken by reference, so successive calls give different samples; that is what sets
// left and right apart. The filters are copies, and they run one after the other over the same
// buffer.
std::vector<float> LoopedNoise(Noise& noise, int frames, Biquad first, Biquad second) {
    std::vector<float> v(static_cast<size_t>(frames));
    for (float& s : v)
        s = noise.Next();
    first.ProcessLooped(v);
    second.ProcessLooped(v);
    return v;
}

// The ranges one bubble is drawn from. Callers fill it by position, so a change in field order
// silently changes the sound.
struct BubbleSpread {
    int count;
    float lowHz, highHz;
    float shortest, longest;
    float lowRise, highRise;
    float quiet, loud;
    float width;
};

// Scatters bubbles over the loop; density follows the given shape, so they cluster where
// the scrubbing or the splashing is strongest.
template <typename Density>
void ScatterBubbles(StereoBuffer& out, Noise& noise, const BubbleSpread& spread, Density density) {
    int frames = out.Frames();
    // Only accepted places count, so exactly `count` bubbles land however thin the density is. The
    // density must rise above zero somewhere, or the loop would not end.
    for (int placed = 0; placed < spread.count;) {
        int at = noise.Below(frames);
        if (noise.Uniform(0.f, 1.f) > density(at)) continue;
        ++placed;
        // Pitch is spread by ratio rather than by difference: between 1500 and 5000 Hz a draw of
        // 0.5 gives about 2739 Hz, not 3250.
        float hz = spread.lowHz * std::pow(spread.highHz / spread.lowHz, noise.Uniform(0.f, 1.f));
        std::vector<float> bubble = Voices::Bubble(hz, noise.Uniform(spread.shortest, spread.longest),
                                                   noise.Uniform(spread.lowRise, spread.highRise));
        out.AddMono(bubble, at, noise.Uniform(spread.quiet, spread.loud),
                    noise.Uniform(-spread.width, spread.width), true);
    }
}

} // namespace

StereoBuffer AmbienceLoops::Soap() {
    Noise noise(301);
    const float seconds = 2.f;
    const int frames = Frames(seconds);
    // Five strokes back and forth per loop; a whole number keeps the rhythm seamless.
    const float strokes = 5.f;
    std::vector<float> stroke(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        // Five strokes are two and a half sine cycles, since the absolute value makes two humps of
        // each. The curve is zero at both ends of the loop, so the odd half cycle leaves no jump.
        float s = std::fabs(Oscillator::Sine(0.5f * strokes * float(i) / float(frames)));
        stroke[size_t(i)] = s * std::sqrt(s);
    }

    StereoBuffer out(frames);
    std::vector<float> hissL =
        LoopedNoise(noise, frames, Biquad::BandPass(3000.f, 0.7f), Biquad::LowPass(6000.f));
    std::vector<float> hissR =
        LoopedNoise(noise, frames, Biquad::BandPass(3000.f, 0.7f), Biquad::LowPass(6000.f));
    // One squelch feeds both channels and so sits in the middle, between the two separate hisses.
    std::vector<float> squelch = LoopedNoise(noise, frames, Biquad::LowPass(450.f), Biquad::HighPass(80.f));
    for (int i = 0; i < frames; ++i) {
        float s = stroke[size_t(i)];
        // The hiss keeps 0.35 of its level where the stroke turns, while the squelch follows the
        // square and vanishes there. At s = 0.5 the factors are 0.675 and 0.125.
        float m = 0.35f + 0.65f * s;
        out.Left(i) = m * hissL[size_t(i)] + 0.5f * s * s * squelch[size_t(i)];
        out.Right(i) = m * hissR[size_t(i)] + 0.5f * s * s * squelch[size_t(i)];
    }
    ScatterBubbles(out, noise, {260, 1500.f, 5000.f, 0.01f, 0.03f, 0.3f, 0.8f, 0.1f, 0.35f, 0.6f},
                   [&](int at) { return 0.35f + 0.65f * stroke[size_t(at)]; });
    Reverb(0.25f, 0.5f).ApplyLooped(out, 0.12f);
    return out;
}

StereoBuffer AmbienceLoops::Shower() {
    Noise noise(302);
    const float seconds = 3.f;
    const int frames = Frames(seconds);
    StereoBuffer out(frames);
    std::vector<float> sprayL = LoopedNoise(noise, frames, Biquad::HighPass(900.f), Biquad::LowPass(5000.f));
    std::vector<float> sprayR = LoopedNoise(noise, frames, Biquad::HighPass(900.f), Biquad::LowPass(5000.f));
    std::vector<float> body =
        LoopedNoise(noise, frames, Biquad::BandPass(450.f, 0.6f), Biquad::HighPass(100.f));
    // The jet never pours evenly: a flutter of some 15 Hz, itself noise, roughens the spray.
    std::vector<float> flutter = LoopedNoise(noise, frames, Biquad::LowPass(15.f), Biquad::HighPass(2.f));
    // The small starting value keeps the division below from being by zero.
    float flutterPeak = 1e-6f;
    for (float f : flutter)
        flutterPeak = std::max(flutterPeak, std::fabs(f));
    for (int i = 0; i < frames; ++i) {
        float u = float(i) / float(frames);
        // Whole cycles per loop, so the gentle surge of the water meets itself at the seam.
        float surge = 1.f + 0.08f * Oscillator::Sine(u) + 0.05f * Oscillator::Sine(3.f * u + 0.2f);
        // Dividing by the peak bounds the factor to 0.65..1.35, whatever level the filters leave.
        float rough = 1.f + 0.35f * flutter[size_t(i)] / flutterPeak;
        out.Left(i) = surge * (0.4f * rough * sprayL[size_t(i)] + 0.4f * body[size_t(i)]);
        out.Right(i) = surge * (0.4f * rough * sprayR[size_t(i)] + 0.4f * body[size_t(i)]);
    }
    // Drops landing in the running water: what makes it water rather than hiss.
    ScatterBubbles(out, noise, {1100, 500.f, 3000.f, 0.005f, 0.015f, 0.3f, 1.2f, 0.1f, 0.45f, 0.8f},
                   [](int) { return 1.f; });
    // The reverb comes last so that spray and drops share one room.
    Reverb(0.35f, 0.4f).ApplyLooped(out, 0.15f);
    return out;
}

} // namespace game::synth
