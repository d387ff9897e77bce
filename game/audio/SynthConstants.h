#pragma once

namespace game::synth {

// Every clip is rendered at this rate and in stereo, the format the mixer opens.
constexpr int sampleRate = 44100;
constexpr float pi = 3.14159265358979f;

inline int Frames(float seconds) {
    return int(seconds * float(sampleRate) + 0.5f);
}

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
float MidiToHz(float note);

// Per-sample factor of an exponential decay that falls by 60 dB in the given time.
float DecayFactor(float seconds60dB);

} // namespace game::synth
