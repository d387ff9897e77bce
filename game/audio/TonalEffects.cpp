/*
 * Renders four finished one-shot sounds, each into a stereo buffer of fixed length. Sparkle, Chime
 * and Fanfare place notes from Voices at set times, while Ring drives its own resonators in mono
 * first. All of them then add reverb to the dry mix and fade the end. The fade has to come last,
 * or the reverb's tail would be cut off at the buffer's end.
 */
#include "game/audio/TonalEffects.h"

#include "game/audio/Biquad.h"
#include "game/audio/Noise.h"
#include "game/audio/Oscillator.h"
#include "game/audio/Resonator.h"
#include "game/audio/Reverb.h"
#include "game/audio/SynthConstants.h"
#include "game/audio/Voices.h"

#include <array>
#include <cmath>

namespace game::synth {

StereoBuffer TonalEffects::Sparkle() {
    Noise noise(201);
    StereoBuffer out(Frames(1.5f));
    // A quick run up a major pentatonic, then two notes falling back: a twinkle, not a scale.
    const std::array<float, 12> notes = {84, 86, 88, 91, 93, 96, 98, 100, 103, 105, 100, 103};
    for (size_t k = 0; k < notes.size(); ++k) {
        // The added 0.01 s outweighs the jitter, so even the first note starts at 0.002 s or
        // later. Notes stay at least 0.034 s apart and therefore keep their order.
        float at = 0.05f * float(k) + noise.Uniform(-0.008f, 0.008f) + 0.01f;
        float level = 1.f - 0.05f * float(k);
        out.AddMono(Voices::Bell(MidiToHz(notes[k]), 0.45f, 0.5f), Frames(at), level,
                    noise.Uniform(-0.7f, 0.7f));
    }
    // Each side has its own filter, since a filter carries state from sample to sample, and draws
    // its own noise, so the air differs between left and right.
    Biquad airL = Biquad::HighPass(7000.f), airR = Biquad::HighPass(7000.f);
    for (int i = 0; i < Frames(0.8f); ++i) {
        // Half a sine cycle over 0.8 s: the air rises from nothing, peaks at 0.4 s and is gone
        // again when the loop stops.
        float swell = Oscillator::Sine(0.5f * float(i) / float(Frames(0.8f)));
        out.Left(i) += 0.04f * swell * airL.Process(noise.Next());
        out.Right(i) += 0.04f * swell * airR.Process(noise.Next());
    }
    Reverb(0.6f, 0.3f).Apply(out, 0.45f);
    out.FadeOut(Frames(0.2f));
    return out;
}

StereoBuffer TonalEffects::Chime() {
    StereoBuffer out(Frames(2.f));
    const std::array<float, 3> notes = {79, 84, 88};
    const std::array<float, 3> pans = {-0.35f, 0.f, 0.35f};
    for (size_t k = 0; k < notes.size(); ++k) {
        // The strikes fall at 0, 0.11 and 0.22 s, moving from left to right. The last bell lasts
        // until 1.82 s, inside the 2 s buffer.
        int at = Frames(0.11f * float(k));
        float hz = MidiToHz(notes[k]);
        out.AddMono(Voices::Bell(hz, 1.6f, 0.8f), at, 1.f, pans[k]);
        // The bar an octave down gives the bright bells a warm floor.
        out.AddMono(Voices::Mallet(hz * 0.5f, 0.8f, 0.5f), at, 0.5f, pans[k]);
    }
    Reverb(0.55f, 0.35f).Apply(out, 0.35f);
    out.FadeOut(Frames(0.25f));
    return out;
}

StereoBuffer TonalEffects::Fanfare() {
    StereoBuffer out(Frames(2.6f));
    struct Note {
        float at, length, midi, velocity, pan;
    };
    // Three quick pick-up notes climbing the C major triad, then the held top over the chord.
    const std::array<Note, 7> notes = {{{0.f, 0.11f, 67, 0.8f, 0.f},
                                        {0.14f, 0.11f, 72, 0.85f, 0.f},
                                        {0.28f, 0.11f, 76, 0.9f, 0.f},
                                        {0.42f, 1.3f, 79, 1.f, 0.f},
                                        {0.42f, 1.3f, 72, 0.55f, -0.35f},
                                        {0.42f, 1.3f, 64, 0.5f, 0.35f},
                                        {0.42f, 1.3f, 55, 0.45f, -0.15f}}};
    // A brass note sounds 0.25 s beyond its gate, so each pick-up still rings under the next. The
    // held chord ends at 0.42 + 1.3 + 0.25 = 1.97 s, which leaves about 0.6 s for the reverb.
    for (const Note& n : notes)
        out.AddMono(Voices::Brass(MidiToHz(n.midi), n.length, n.velocity), Frames(n.at), 1.f, n.pan);
    const std::array<float, 3> glitter = {96, 100, 103};
    for (size_t k = 0; k < glitter.size(); ++k)
        out.AddMono(Voices::Bell(MidiToHz(glitter[k]), 0.6f, 0.4f), Frames(0.45f + 0.12f * float(k)), 0.25f,
                    k == 1 ? 0.5f : -0.5f);
    Reverb(0.5f, 0.4f).Apply(out, 0.3f);
    out.FadeOut(Frames(0.3f));
    return out;
}

StereoBuffer TonalEffects::Ring() {
    Noise noise(204);
    const int frames = Frames(1.7f);
    const int ringing = Frames(1.25f);
    struct Mode {
        float ratio, amp, decay;
    };
    const std::array<Mode, 3> modes = {{{1.f, 1.f, 0.9f}, {2.32f, 0.45f, 0.5f}, {4.25f, 0.2f, 0.25f}}};
    const std::array<float, 2> bellHz = {1300.f, 1460.f};
    std::vector<float> mono(size_t(frames), 0.f);
    Biquad rattle = Biquad::BandPass(3000.f, 1.f);
    // The hammer swings between two bells 22 times a second.
    const int period = sampleRate / 22;
    for (size_t b = 0; b < bellHz.size(); ++b) {
        std::vector<Resonator> rings;
        for (const Mode& m : modes)
            rings.emplace_back(bellHz[b] * m.ratio, m.decay);
        Noise strikeNoise(uint32_t(210 + b));
        float strength = 1.f;
        for (int i = 0; i < frames; ++i) {
            int k = i - int(b) * period;
            int sinceStrike = k % (2 * period);
            if (k >= 0 && sinceStrike == 0) strength = strikeNoise.Uniform(0.85f, 1.05f);
            float x = 0.f;
            // The test on k keeps the second bell quiet before its first turn, when the remainder
            // is zero or negative and would pass the check below 12. Strikes stop at 1.25 s, but
            // the resonators run on to 1.7 s so the bells die away naturally.
            if (k >= 0 && i < ringing && sinceStrike < 12)
                x = strength * (1.f - std::cos(2.f * pi * float(sinceStrike) / 12.f)) / 12.f;
            float y = 0.f;
            for (size_t m = 0; m < rings.size(); ++m)
                y += modes[m].amp * rings[m].Process(x);
            mono[size_t(i)] += y;
        }
    }
    float rattleLevel = 0.f, rattleFade = DecayFactor(0.02f);
    for (int i = 0; i < frames; ++i) {
        // The rattle restarts at each stroke of either bell and falls by 60 dB in 20 ms, well
        // before the next stroke about 45 ms later.
        if (i < ringing && i % period == 0) rattleLevel = 0.05f;
        mono[size_t(i)] += rattleLevel * rattle.Process(noise.Next());
        rattleLevel *= rattleFade;
    }
    Biquad::LowPass(8000.f).Process(mono);
    StereoBuffer out(frames);
    out.AddMono(mono, 0, 1.f, 0.f);
    Reverb(0.3f, 0.5f).Apply(out, 0.15f);
    out.FadeOut(Frames(0.2f));
    return out;
}

} // namespace game::synth
