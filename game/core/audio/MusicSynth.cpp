#include "game/core/audio/MusicSynth.h"

#include "game/core/audio/Biquad.h"
#include "game/core/audio/Envelope.h"
#include "game/core/audio/Noise.h"
#include "game/core/audio/Oscillator.h"
#include "game/core/audio/Reverb.h"
#include "game/core/audio/SynthConstants.h"
#include "game/core/audio/Voices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace game::synth {

namespace {

constexpr int beatFrames = 26460; // 0.6 s at 44.1 kHz, exact, so bars never drift off the grid
static_assert(beatFrames == int(MusicSynth::secondsPerBeat * sampleRate + 0.5f));

struct Chord {
    float root;
    std::array<float, 4> strum;
};

// The accompaniment plays this four-bar round twice under the eight bars of melody, so it is
// rendered once and laid down twice.
constexpr int phraseBars = 4;
const std::array<Chord, phraseBars> progression = {
    {{48, {55, 60, 64, 67}}, {45, {57, 60, 64, 69}}, {41, {57, 60, 65, 69}}, {43, {55, 59, 62, 67}}}};

struct MelodyNote {
    float beat, length, midi; // beat counted from the start of the tune
};

// Four two-bar phrases; the last one walks down to D so the loop falls back onto C.
const std::array<MelodyNote, 38> melody = {{
    {0, 1, 72},    {1, 1, 76},       {2, 1, 79},       {3, .5f, 76},     {3.5f, .5f, 79},               // C
    {4, 1.5f, 81}, {5.5f, .5f, 79},  {6, 1, 76},       {7, 1, 72},                                      // Am
    {8, 1, 77},    {9, 1, 81},       {10, 1.5f, 84},   {11.5f, .5f, 81},                                // F
    {12, 2, 79},   {14, .5f, 77},    {14.5f, .5f, 76}, {15, 1, 74},                                     // G
    {16, .5f, 76}, {16.5f, .5f, 79}, {17, 1, 84},      {18, .5f, 83},    {18.5f, .5f, 84}, {19, 1, 79}, // C
    {20, 1, 81},   {21, 1, 76},      {22, .5f, 81},    {22.5f, .5f, 83}, {23, 1, 84},                   // Am
    {24, 1, 81},   {25, 1, 77},      {26, 1, 81},      {27, 1, 84},                                     // F
    {28, 1, 83},   {29, .5f, 81},    {29.5f, .5f, 79}, {30, .5f, 77},    {30.5f, .5f, 76}, {31, 1, 74}, // G
}};

struct Strum {
    float beat;
    bool down;
    float velocity;
};

const std::array<Strum, 6> strumPattern = {{{0, true, 1.f},
                                            {1, true, 0.7f},
                                            {1.5f, false, 0.55f},
                                            {2.5f, false, 0.6f},
                                            {3, true, 0.8f},
                                            {3.5f, false, 0.55f}}};

int At(int bar, float beat) {
    return bar * MusicSynth::beatsPerBar * beatFrames + int(beat * float(beatFrames));
}

float Seconds(float beats) {
    return beats * MusicSynth::secondsPerBeat;
}

std::vector<float> Kick() {
    std::vector<float> v(size_t(Frames(0.3f)));
    float phase = 0.f, level = 1.f, fade = DecayFactor(0.3f);
    for (size_t i = 0; i < v.size(); ++i) {
        float t = float(i) / float(sampleRate);
        phase += (50.f + 60.f * std::exp(-t / 0.025f)) / float(sampleRate);
        v[i] = std::min(1.f, t / 0.002f) * level * Oscillator::Sine(phase);
        level *= fade;
    }
    return v;
}

std::vector<float> Snap(Noise& noise) {
    std::vector<float> v(size_t(Frames(0.15f)));
    Biquad band = Biquad::BandPass(2000.f, 1.5f);
    Envelope env(0.001f, 0.09f, 0.f, 0.05f);
    env.Start(0.15f);
    for (float& s : v)
        s = env.Next() * band.Process(noise.Next());
    return v;
}

std::vector<float> Shaker(Noise& noise) {
    std::vector<float> v(size_t(Frames(0.09f)));
    Biquad high = Biquad::HighPass(5000.f);
    Envelope env(0.004f, 0.06f, 0.f, 0.03f);
    env.Start(0.09f);
    for (float& s : v)
        s = env.Next() * high.Process(noise.Next());
    return v;
}

std::vector<float> PadNote(float hz, float gateSeconds, float detune) {
    const float release = 0.4f;
    Envelope env(0.25f, 1.f, 1.f, release);
    env.Start(gateSeconds);
    // Two slightly detuned triangles through a gentle one-pole lowpass: soft, and cheap.
    const uint32_t stepA = uint32_t(double(hz * detune) / sampleRate * 4294967296.0);
    const uint32_t stepB = uint32_t(double(hz / detune) / sampleRate * 4294967296.0);
    uint32_t phaseA = 0, phaseB = 0x80000000u;
    const float smooth = 0.8f, scale = 1.f / 2147483648.f;
    float state = 0.f;
    std::vector<float> v(size_t(Frames(gateSeconds + release)));
    for (float& s : v) {
        float a = std::fabs(float(int32_t(phaseA)) * scale) * 2.f - 1.f;
        float b = std::fabs(float(int32_t(phaseB)) * scale) * 2.f - 1.f;
        phaseA += stepA;
        phaseB += stepB;
        state = smooth * state + (1.f - smooth) * 0.5f * (a + b);
        s = env.Next() * state;
    }
    return v;
}

void AddMelody(StereoBuffer& room, float gain) {
    // Many notes of the tune recur with the same pitch, length and accent; each is made once.
    std::map<std::array<float, 3>, std::vector<float>> made;
    for (const MelodyNote& n : melody) {
        bool strong = std::fmod(n.beat, 2.f) == 0.f;
        std::array<float, 3> key = {n.midi, n.length, strong ? 1.f : 0.f};
        auto found = made.find(key);
        if (found == made.end())
            found = made.emplace(key, Voices::Mallet(MidiToHz(n.midi), Seconds(n.length) * 0.9f,
                                                     strong ? 0.9f : 0.75f))
                        .first;
        const std::vector<float>& note = found->second;
        int at = At(0, n.beat);
        room.AddMono(note, at, gain, 0.05f, true);
        // Echoes at a dotted eighth and a dotted quarter, to opposite sides.
        room.AddMono(note, at + beatFrames * 3 / 4, 0.28f * gain, 0.7f, true);
        room.AddMono(note, at + beatFrames * 3 / 2, 0.13f * gain, -0.7f, true);
    }
}

void AddStrums(StereoBuffer& room, Noise& noise, float gain) {
    for (int bar = 0; bar < phraseBars; ++bar) {
        const Chord& chord = progression[size_t(bar)];
        for (size_t s = 0; s < strumPattern.size(); ++s) {
            const Strum& strum = strumPattern[s];
            float next =
                s + 1 < strumPattern.size() ? strumPattern[s + 1].beat : float(MusicSynth::beatsPerBar);
            for (int k = 0; k < 4; ++k) {
                int string = strum.down ? k : 3 - k;
                float gate = Seconds(next - strum.beat) - 0.01f * float(k);
                std::vector<float> note = Voices::Pluck(MidiToHz(chord.strum[size_t(string)]), gate,
                                                        strum.down ? 0.45f : 0.35f, noise);
                int at = At(bar, strum.beat) + Frames(0.011f * float(k));
                room.AddMono(note, at, gain * strum.velocity * (strum.down ? 1.f : 0.8f),
                             -0.35f + 0.23f * float(string), true);
            }
        }
    }
}

void AddPad(StereoBuffer& room, float gain) {
    for (int bar = 0; bar < phraseBars; ++bar) {
        const Chord& chord = progression[size_t(bar)];
        for (int k = 1; k < 4; ++k) {
            std::vector<float> note = PadNote(MidiToHz(chord.strum[size_t(k)]), Seconds(4.f), 1.003f);
            room.AddMono(note, At(bar, 0), gain, k == 2 ? 0.f : (k == 1 ? -0.5f : 0.5f), true);
        }
    }
}

struct BassNote {
    float beat, length, interval, velocity;
};

// Root, a light bounce before beat three, the fifth, the root again.
const std::array<BassNote, 4> bassLine = {
    {{0, 1.4f, 0, 0.9f}, {1.5f, 0.4f, 0, 0.55f}, {2, 0.9f, 7, 0.8f}, {3, 0.9f, 0, 0.75f}}};

// A finger snap on two and four, a shaker on every eighth; the kick goes with the bass.
void AddPercussion(StereoBuffer& room, Noise& noise) {
    std::vector<float> snap = Snap(noise), shaker = Shaker(noise);
    for (int bar = 0; bar < phraseBars; ++bar) {
        for (int beat = 0; beat < MusicSynth::beatsPerBar; ++beat) {
            if (beat % 2 == 1) room.AddMono(snap, At(bar, float(beat)), 0.25f, -0.15f, true);
            room.AddMono(shaker, At(bar, float(beat)), 0.12f, 0.35f, true);
            room.AddMono(shaker, At(bar, float(beat) + 0.5f), 0.22f, 0.35f, true);
        }
    }
}

// Kick on one and three under the bass line.
void AddBassAndKick(StereoBuffer& dry) {
    std::vector<float> kick = Kick();
    for (int bar = 0; bar < phraseBars; ++bar) {
        const Chord& chord = progression[size_t(bar)];
        for (const BassNote& b : bassLine)
            dry.AddMono(Voices::Bass(MidiToHz(chord.root + b.interval), Seconds(b.length), b.velocity),
                        At(bar, b.beat), 1.f, 0.f, true);
        dry.AddMono(kick, At(bar, 0.f), 1.f, 0.f, true);
        dry.AddMono(kick, At(bar, 2.f), 1.f, 0.f, true);
    }
}

} // namespace

StereoBuffer MusicSynth::Render() {
    Noise noise(401);
    StereoBuffer room(bars * beatsPerBar * beatFrames);
    AddMelody(room, 0.8f);
    {
        StereoBuffer backing(phraseBars * beatsPerBar * beatFrames);
        AddStrums(backing, noise, 0.6f);
        AddPad(backing, 0.2f);
        AddPercussion(backing, noise);
        room.AddTiled(backing, 1.f);
    }
    Reverb(0.55f, 0.45f).ApplyLooped(room, 0.3f);
    // Bass and kick stay out of the room; reverberated low end only muddies a small speaker.
    StereoBuffer dry(phraseBars * beatsPerBar * beatFrames);
    AddBassAndKick(dry);
    room.AddTiled(dry, 0.45f);
    return room;
}

} // namespace game::synth
