#include "game/audio/NoteVoice.h"

#include "game/audio/Biquad.h"
#include "game/audio/Envelope.h"
#include "game/audio/Noise.h"
#include "game/audio/Oscillator.h"
#include "game/audio/PluckString.h"
#include "game/audio/Svf.h"
#include "game/audio/SynthConstants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace game::synth {

namespace {

// Counts a note's frames down; every voice ends on its own schedule.
class TimedVoice : public NoteVoice {
  protected:
    explicit TimedVoice(float seconds) : remaining(std::max(1, Frames(seconds))) {}
    // Frames of this block the note still fills; the rest of `out` is cleared.
    int Take(float* out, int frames) {
        int n = std::min(frames, remaining);
        std::fill(out + n, out + frames, 0.f);
        remaining -= n;
        return n;
    }
    bool Alive() const { return remaining > 0; }
    // A linear ramp over a note's first samples: a partial that starts at a steep slope clicks.
    static float Soften(int position, int rampFrames) {
        return position < rampFrames ? float(position) / float(rampFrames) : 1.f;
    }

  private:
    int remaining;
};

// Soft mallet on a tuned bar: two-operator FM whose brightness falls right after the hit.
class MalletVoice : public TimedVoice {
  public:
    MalletVoice(float hz, float gate, float velocity)
        : TimedVoice(gate + kRelease), amp(0.002f, 1.4f, 0.f, kRelease), velocity(velocity),
          bodyIndex(0.25f + 0.35f * velocity), knockIndex(0.3f * velocity), bodyFade(DecayFactor(0.5f)),
          knockFade(DecayFactor(0.06f)), knockLeft(Frames(0.06f)) {
        amp.Start(gate);
        carrier.SetFrequency(hz);
        body.SetFrequency(hz);
        knock.SetFrequency(hz * 4.f);
    }
    bool Render(float* out, int frames) override {
        int n = Take(out, frames);
        for (int i = 0; i < n; ++i) {
            float pm = bodyIndex * body.Next();
            if (knockLeft > 0) {
                pm += knockIndex * knock.Next();
                knockIndex *= knockFade;
                --knockLeft;
            }
            out[i] = velocity * amp.Next() * carrier.Next(pm);
            bodyIndex = 0.04f + (bodyIndex - 0.04f) * bodyFade;
        }
        return Alive();
    }

  private:
    static constexpr float kRelease = 0.15f;
    Envelope amp;
    Oscillator carrier, body, knock;
    float velocity, bodyIndex, knockIndex, bodyFade, knockFade;
    int knockLeft;
};

// Glassy struck bell: five decaying partials from two-term recurrences, the high ones dying first.
class BellVoice : public TimedVoice {
  public:
    BellVoice(float hz, float seconds, float brightness) : TimedVoice(seconds), ramp(Frames(0.0015f)) {
        struct Partial {
            float ratio, amp, decay;
        };
        const std::array<Partial, 5> partials = {{{1.f, 1.f, 1.f},
                                                  {2.f, 0.32f, 0.6f},
                                                  {3.01f, 0.12f, 0.4f},
                                                  {4.16f, 0.14f * brightness, 0.18f},
                                                  {5.43f, 0.08f * brightness, 0.1f}}};
        for (std::size_t p = 0; p < partials.size(); ++p) {
            float f = hz * partials[p].ratio;
            if (f > 16000.f) continue;
            float w = 2.f * pi * f / float(sampleRate), r = DecayFactor(seconds * partials[p].decay);
            c1[p] = 2.f * r * std::cos(w);
            c2[p] = -r * r;
            y1[p] = partials[p].amp * r * std::sin(w);
        }
    }
    bool Render(float* out, int frames) override {
        int n = Take(out, frames);
        for (int i = 0; i < n; ++i) {
            float sum = 0.f;
            for (std::size_t p = 0; p < 5; ++p) {
                float y = c1[p] * y1[p] + c2[p] * y2[p];
                y2[p] = y1[p];
                y1[p] = y;
                sum += y2[p];
            }
            out[i] = sum * Soften(position++, ramp);
        }
        return Alive();
    }

  private:
    std::array<float, 5> c1{}, c2{}, y1{}, y2{};
    int position = 0, ramp;
};

// Plucked string, damped when the gate ends.
class PluckVoice : public TimedVoice {
  public:
    PluckVoice(float hz, float gate, float brightness, Noise& noise)
        : TimedVoice(gate + kRelease), string(hz, 2.5f, brightness, noise), gateFrames(Frames(gate)),
          dampFactor(DecayFactor(kRelease)), ramp(Frames(0.001f)) {}
    bool Render(float* out, int frames) override {
        int n = Take(out, frames);
        string.Render(out, std::size_t(n));
        for (int i = 0; i < n; ++i, ++position) {
            if (position >= gateFrames) damp *= dampFactor;
            out[i] *= damp * Soften(position, ramp);
        }
        return Alive();
    }
    std::size_t Bytes() const override { return sizeof(*this) + 4096; }

  private:
    static constexpr float kRelease = 0.06f;
    PluckString string;
    int gateFrames;
    float dampFactor, damp = 1.f;
    int position = 0, ramp;
};

// Two slightly detuned triangles through a gentle one-pole lowpass: soft and cheap.
class PadVoice : public TimedVoice {
  public:
    PadVoice(float hz, float gate, float velocity)
        : TimedVoice(gate + kRelease), env(0.25f, 1.f, 1.f, kRelease), velocity(velocity),
          stepA(std::uint32_t(double(hz * kDetune) / sampleRate * 4294967296.0)),
          stepB(std::uint32_t(double(hz / kDetune) / sampleRate * 4294967296.0)) {
        env.Start(gate);
    }
    bool Render(float* out, int frames) override {
        int n = Take(out, frames);
        const float scale = 1.f / 2147483648.f;
        for (int i = 0; i < n; ++i) {
            float a = std::fabs(float(std::int32_t(phaseA)) * scale) * 2.f - 1.f;
            float b = std::fabs(float(std::int32_t(phaseB)) * scale) * 2.f - 1.f;
            phaseA += stepA;
            phaseB += stepB;
            state = 0.8f * state + 0.2f * 0.5f * (a + b);
            out[i] = velocity * env.Next() * state;
        }
        return Alive();
    }

  private:
    static constexpr float kRelease = 0.4f;
    static constexpr float kDetune = 1.003f;
    Envelope env;
    float velocity;
    std::uint32_t stepA, stepB, phaseA = 0, phaseB = 0x80000000u;
    float state = 0.f;
};

// Round bass: a sine with two soft harmonics so small speakers still carry the line.
class BassVoice : public TimedVoice {
  public:
    BassVoice(float hz, float gate, float velocity)
        : TimedVoice(gate + kRelease), amp(0.006f, 0.9f, 0.45f, kRelease), velocity(velocity) {
        amp.Start(gate);
        f1.SetFrequency(hz);
        f2.SetFrequency(hz * 2.f);
        f3.SetFrequency(hz * 3.f);
    }
    bool Render(float* out, int frames) override {
        int n = Take(out, frames);
        for (int i = 0; i < n; ++i)
            out[i] = velocity * amp.Next() * (f1.Next() + 0.35f * f2.Next() + 0.12f * f3.Next());
        return Alive();
    }

  private:
    static constexpr float kRelease = 0.08f;
    Envelope amp;
    Oscillator f1, f2, f3;
    float velocity;
};

// Warm brass: three detuned saws through a filter that opens with the attack.
class BrassVoice : public TimedVoice {
  public:
    BrassVoice(float hz, float gate, float velocity)
        : TimedVoice(gate + kRelease), amp(0.018f, 0.5f, 0.75f, kRelease),
          bite(0.03f, 0.35f, 0.35f, kRelease), saws{Oscillator(Oscillator::Wave::Saw, 0.f),
                                                    Oscillator(Oscillator::Wave::Saw, 0.37f),
                                                    Oscillator(Oscillator::Wave::Saw, 0.71f)},
          filter(hz * 2.f, 0.9f), hz(hz), velocity(velocity) {
        amp.Start(gate);
        bite.Start(gate);
    }
    bool Render(float* out, int frames) override {
        static constexpr std::array<float, 3> detune = {1.f, 1.0045f, 0.9958f};
        int n = Take(out, frames);
        for (int i = 0; i < n; ++i, ++position) {
            float b = bite.Next();
            // Pitch and filter move every 16 samples: smooth enough, and a fraction of the cost.
            if (position % 16 == 0) {
                float t = float(position) / float(sampleRate);
                // A slow, late vibrato keeps long notes alive without wobbling the short ones.
                float vibrato =
                    1.f + 0.004f * std::min(1.f, std::max(0.f, t - 0.25f) * 3.f) * Oscillator::Sine(5.5f * t);
                for (std::size_t v = 0; v < saws.size(); ++v)
                    saws[v].SetFrequency(hz * detune[v] * vibrato);
                filter.Set(hz * (1.5f + 5.f * b * velocity), 0.8f);
            }
            float x = (saws[0].Next() + saws[1].Next() + saws[2].Next()) * (1.f / 3.f);
            out[i] = velocity * amp.Next() * filter.Process(x).low;
        }
        return Alive();
    }

  private:
    static constexpr float kRelease = 0.25f;
    Envelope amp, bite;
    std::array<Oscillator, 3> saws;
    Svf filter;
    float hz, velocity;
    int position = 0;
};

// A drum hit played from the kit.
class HitVoice : public NoteVoice {
  public:
    HitVoice(const std::vector<float>& sound, float velocity) : sound(sound), velocity(velocity) {}
    bool Render(float* out, int frames) override {
        int n = std::min(frames, int(sound.size()) - position);
        for (int i = 0; i < n; ++i)
            out[i] = velocity * sound[std::size_t(position + i)];
        std::fill(out + std::max(n, 0), out + frames, 0.f);
        position += std::max(n, 0);
        return position < int(sound.size());
    }

  private:
    const std::vector<float>& sound;
    float velocity;
    int position = 0;
};

std::vector<float> Kick() {
    std::vector<float> v(std::size_t(Frames(0.3f)));
    float phase = 0.f, level = 1.f, fade = DecayFactor(0.3f);
    for (std::size_t i = 0; i < v.size(); ++i) {
        float t = float(i) / float(sampleRate);
        phase += (50.f + 60.f * std::exp(-t / 0.025f)) / float(sampleRate);
        v[i] = std::min(1.f, t / 0.002f) * level * Oscillator::Sine(phase);
        level *= fade;
    }
    return v;
}

std::vector<float> Filtered(Noise& noise, float seconds, Biquad filter, Envelope env) {
    std::vector<float> v(std::size_t(Frames(seconds)));
    env.Start(seconds);
    for (float& s : v)
        s = env.Next() * filter.Process(noise.Next());
    return v;
}

} // namespace

DrumKit DrumKit::Make() {
    Noise noise(401);
    DrumKit kit;
    kit.kick = Kick();
    kit.snap = Filtered(noise, 0.15f, Biquad::BandPass(2000.f, 1.5f), Envelope(0.001f, 0.09f, 0.f, 0.05f));
    kit.shaker = Filtered(noise, 0.09f, Biquad::HighPass(5000.f), Envelope(0.004f, 0.06f, 0.f, 0.03f));
    return kit;
}

std::unique_ptr<NoteVoice> NoteVoice::Make(const NoteEvent& note, Noise& noise, const DrumKit& kit) {
    float hz = MidiToHz(note.midi);
    float gate = std::max(note.gate, 0.01f);
    float v = note.velocity;
    switch (note.instrument) {
    case Instrument::Mallet:
        return std::make_unique<MalletVoice>(hz, gate, v);
    case Instrument::Bell:
        return std::make_unique<BellVoice>(hz, gate + 1.2f, 0.4f + 0.6f * v);
    case Instrument::Pluck:
        return std::make_unique<PluckVoice>(hz, gate, 0.2f + 0.3f * v, noise);
    case Instrument::Pad:
        return std::make_unique<PadVoice>(hz, gate, v);
    case Instrument::Bass:
        return std::make_unique<BassVoice>(hz, gate, v);
    case Instrument::Brass:
        return std::make_unique<BrassVoice>(hz, gate, v);
    case Instrument::Kick:
        return std::make_unique<HitVoice>(kit.kick, v);
    case Instrument::Snap:
        return std::make_unique<HitVoice>(kit.snap, v);
    case Instrument::Shaker:
        return std::make_unique<HitVoice>(kit.shaker, v);
    }
    return nullptr;
}

} // namespace game::synth
