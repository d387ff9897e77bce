/*
 * Synthesizes single notes as mono sample vectors, each method building its oscillators, filters
 * and envelopes afresh for the call. The length is fixed first, either from the decay time or as
 * the gate plus a release, and then the samples are filled in order. Envelopes must be started
 * with the gate before the first sample is taken. Bell, Bubble and Pluck ramp their first samples
 * afterwards, while the others shape their start with an envelope.
 */
#include "game/audio/Voices.h"

#include "game/audio/Envelope.h"
#include "game/audio/Oscillator.h"
#include "game/audio/PluckString.h"
#include "game/audio/Svf.h"
#include "game/audio/SynthConstants.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game::synth {

namespace {

// Linear ramp over the first samples: a partial that starts at a non-zero slope still clicks.
void SoftenStart(std::vector<float>& v, float seconds) {
    // Short notes are ramped over their whole length, and an empty one skips the loop, so n is
    // never zero in the division.
    size_t n = std::min(v.size(), size_t(Frames(seconds)));
    for (size_t i = 0; i < n; ++i)
        v[i] *= float(i) / float(n);
}

} // namespace

std::vector<float> Voices::Bell(float hz, float seconds, float brightness) {
    struct Partial {
        float ratio, amp, decay;
    };
    const std::array<Partial, 5> partials = {{{1.f, 1.f, 1.f},
                                              {2.f, 0.32f, 0.6f},
                                              {3.01f, 0.12f, 0.4f},
                                              {4.16f, 0.14f * brightness, 0.18f},
                                              {5.43f, 0.08f * brightness, 0.1f}}};
    // Each partial is a decaying sine made by a two-term recurrence, all advanced side by
    // side: no table, no exp, a few multiplies a sample.
    std::array<float, 5> c1{}, c2{}, y1{}, y2{};
    for (size_t p = 0; p < partials.size(); ++p) {
        float f = hz * partials[p].ratio;
        // A skipped partial keeps zero coefficients and stays silent. At 3000 Hz the top one would
        // lie at 16290 Hz and is left out, well before it could alias at half the sample rate.
        if (f > 16000.f) continue;
        // The given seconds are the fundamental's 60 dB time, and the other partials take a
        // fraction of it: with 1.6 s the highest is down after 0.16 s.
        float w = 2.f * pi * f / float(sampleRate), r = DecayFactor(seconds * partials[p].decay);
        c1[p] = 2.f * r * std::cos(w);
        c2[p] = -r * r;
        // The recurrence yields amp * r^n * sin(n * w). Step 0 is zero, as y2 already is, and this
        // is step 1, so no sine is needed inside the loop.
        y1[p] = partials[p].amp * r * std::sin(w);
    }
    std::vector<float> out(size_t(Frames(seconds)), 0.f);
    for (float& s : out) {
        float sum = 0.f;
        for (size_t p = 0; p < 5; ++p) {
            float y = c1[p] * y1[p] + c2[p] * y2[p];
            y2[p] = y1[p];
            y1[p] = y;
            // After the shift y2 holds the current step, and y1 is already one ahead.
            sum += y2[p];
        }
        s = sum;
    }
    SoftenStart(out, 0.0015f);
    return out;
}

std::vector<float> Voices::Mallet(float hz, float gateSeconds, float velocity) {
    const float release = 0.15f;
    Envelope amp(0.002f, 1.4f, 0.f, release);
    amp.Start(gateSeconds);
    Oscillator carrier, body, knock;
    carrier.SetFrequency(hz);
    body.SetFrequency(hz);
    // The modulators run at one and four times the carrier's frequency, so the sidebands they
    // create fall on harmonics of the note.
    knock.SetFrequency(hz * 4.f);
    // Harder hits start brighter: velocity 0.5 gives a body index of 0.425 and a knock index of
    // 0.15.
    float bodyIndex = 0.25f + 0.35f * velocity, knockIndex = 0.3f * velocity;
    float bodyFade = DecayFactor(0.5f), knockFade = DecayFactor(0.06f);
    std::vector<float> out(size_t(Frames(gateSeconds + release)));
    // The knock is gone after its 60 ms; the rest of the note needs one modulator less.
    size_t knockEnd = std::min(out.size(), size_t(Frames(0.06f)));
    for (size_t i = 0; i < knockEnd; ++i) {
        float pm = bodyIndex * body.Next() + knockIndex * knock.Next();
        out[i] = velocity * amp.Next() * carrier.Next(pm);
        // Only the part above 0.04 fades, so the tone settles at a slight brightness instead of a
        // bare carrier. The second loop continues from the index reached here.
        bodyIndex = 0.04f + (bodyIndex - 0.04f) * bodyFade;
        knockIndex *= knockFade;
    }
    for (size_t i = knockEnd; i < out.size(); ++i) {
        out[i] = velocity * amp.Next() * carrier.Next(bodyIndex * body.Next());
        bodyIndex = 0.04f + (bodyIndex - 0.04f) * bodyFade;
    }
    return out;
}

std::vector<float> Voices::Bubble(float hz, float seconds60dB, float rise) {
    std::vector<float> out(size_t(Frames(seconds60dB)));
    float phase = 0.f, level = 1.f, factor = DecayFactor(seconds60dB);
    // The pitch climbs in a straight line from hz to almost hz * (1 + rise): 400 Hz with a rise of
    // 0.5 ends near 600 Hz. The extra 1 avoids dividing by zero when the note is empty.
    float step = hz / float(sampleRate), stepGrowth = rise / float(out.size() + 1);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = level * Oscillator::Sine(phase);
        phase += step * (1.f + stepGrowth * float(i));
        level *= factor;
    }
    SoftenStart(out, 0.0006f);
    return out;
}

std::vector<float> Voices::Brass(float hz, float gateSeconds, float velocity) {
    const float release = 0.25f;
    Envelope amp(0.018f, 0.5f, 0.75f, release);
    Envelope bite(0.03f, 0.35f, 0.35f, release);
    amp.Start(gateSeconds);
    bite.Start(gateSeconds);
    std::array<Oscillator, 3> saws = {Oscillator(Oscillator::Wave::Saw, 0.f),
                                      Oscillator(Oscillator::Wave::Saw, 0.37f),
                                      Oscillator(Oscillator::Wave::Saw, 0.71f)};
    const std::array<float, 3> detune = {1.f, 1.0045f, 0.9958f};
    Svf filter(hz * 2.f, 0.9f);
    std::vector<float> out(size_t(Frames(gateSeconds + release)));
    for (size_t i = 0; i < out.size(); ++i) {
        float t = float(i) / float(sampleRate);
        // A slow, late vibrato keeps long notes alive without wobbling the short ones.
        float vibrato =
            1.f + 0.004f * std::min(1.f, std::max(0.f, t - 0.25f) * 3.f) * Oscillator::Sine(5.5f * t);
        if (i % 16 == 0) {
            for (size_t v = 0; v < saws.size(); ++v)
                saws[v].SetFrequency(hz * detune[v] * vibrato);
        }
        // The envelope advances one sample per call, so it must be read on every sample even
        // though the filter uses only each sixteenth value.
        float b = bite.Next();
        // Retuning every 16 samples saves the tangent in Set. At full velocity the cutoff moves
        // between 1.5 and 6.5 times the note's frequency. Sample 0 sets it too, before any sound
        // passes through.
        if (i % 16 == 0) filter.Set(hz * (1.5f + 5.f * b * velocity), 0.8f);
        float x = (saws[0].Next() + saws[1].Next() + saws[2].Next()) * (1.f / 3.f);
        out[i] = velocity * amp.Next() * filter.Process(x).low;
    }
    return out;
}

std::vector<float> Voices::Pluck(float hz, float gateSeconds, float brightness, Noise& noise) {
    const float release = 0.06f;
    PluckString string(hz, 2.5f, brightness, noise);
    std::vector<float> out(size_t(Frames(gateSeconds + release)));
    string.Render(out.data(), out.size());
    float damp = 1.f, dampFactor = DecayFactor(release);
    // The string is rendered at full length first; from the gate's end it is then damped by 60 dB
    // over the 60 ms release.
    for (size_t i = std::min(out.size(), size_t(Frames(gateSeconds))); i < out.size(); ++i) {
        damp *= dampFactor;
        out[i] *= damp;
    }
    SoftenStart(out, 0.001f);
    return out;
}

std::vector<float> Voices::Bass(float hz, float gateSeconds, float velocity) {
    const float release = 0.08f;
    Envelope amp(0.006f, 0.9f, 0.45f, release);
    amp.Start(gateSeconds);
    Oscillator f1, f2, f3;
    f1.SetFrequency(hz);
    f2.SetFrequency(hz * 2.f);
    f3.SetFrequency(hz * 3.f);
    // The vector includes the release, so a gate of 0.5 s gives 0.58 s of sound.
    std::vector<float> out(size_t(Frames(gateSeconds + release)));
    for (float& s : out)
        s = velocity * amp.Next() * (f1.Next() + 0.35f * f2.Next() + 0.12f * f3.Next());
    return out;
}

} // namespace game::synth
