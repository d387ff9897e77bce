#include <doctest/doctest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/StreamBuffer.h"
#include "engine/audio/StreamMixer.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
constexpr int kRate = StreamMixer::kSampleRate;

// A sine on both channels, in phase from the stream's first frame.
struct Tone : AudioStream {
    double hz, phase = 0;
    float level;
    Tone(double h, float l) : hz(h), level(l) {}
    void Read(float* out, int frames) override {
        for (int i = 0; i < frames; ++i) {
            out[2 * i] = out[2 * i + 1] = level * float(std::sin(phase));
            phase += 2 * 3.14159265358979 * hz / kRate;
        }
    }
};

// Counts its frames: frame n reads n / 2^20, so any frame out of order or skipped shows.
struct Counter : AudioStream {
    long long next = 0;
    void Read(float* out, int frames) override {
        for (int i = 0; i < frames; ++i, ++next)
            out[2 * i] = out[2 * i + 1] = float(next) / 1048576.f;
    }
};

template <class S, class... A> AudioClipPtr Streamed(float fadeSeconds, A... args) {
    auto c = std::make_shared<AudioClip>();
    c->name = "stream";
    c->streamFrames = kRate * 10;
    c->fadeSeconds = fadeSeconds;
    c->openStream = [args...] { return std::make_unique<S>(args...); };
    return c;
}

std::vector<float> Mix(StreamMixer& m, float seconds, int block = 512) {
    std::vector<float> out;
    std::vector<float> part(2 * std::size_t(block));
    for (int done = 0; done < int(seconds * kRate); done += block) {
        m.Mix(part.data(), block);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

float Rms(const std::vector<float>& v, std::size_t fromFrame, std::size_t frames) {
    double e = 0;
    for (std::size_t i = 2 * fromFrame; i < 2 * (fromFrame + frames); ++i)
        e += double(v[i]) * v[i];
    return float(std::sqrt(e / double(2 * frames)));
}

float LargestStep(const std::vector<float>& v) {
    float step = 0;
    for (std::size_t i = 2; i < v.size(); ++i)
        step = std::max(step, std::fabs(v[i] - v[i - 2]));
    return step;
}
} // namespace

TEST_CASE("a ring filled and emptied in pieces that wrap around hands out every frame in order") {
    StreamBuffer ring(std::make_unique<Counter>(), 2, 100);
    std::vector<float> out(2 * 100);
    long long expected = 0;
    const int fills[] = {37, 100, 5, 63, 99, 1}, takes[] = {20, 41, 3, 77, 100, 9};
    for (int round = 0; round < 30; ++round) {
        int added = ring.Fill(fills[round % 6]);
        CHECK(added <= fills[round % 6]);
        CHECK(ring.Available() <= ring.Capacity());
        int got = ring.Take(out.data(), takes[round % 6]);
        for (int i = 0; i < got; ++i, ++expected) {
            REQUIRE(out[2 * std::size_t(i)] == float(expected) / 1048576.f);
            REQUIRE(out[2 * std::size_t(i) + 1] == out[2 * std::size_t(i)]);
        }
    }
    CHECK(expected > 1000);
    ring.Fill(1000);
    CHECK(ring.Available() == 100); // never more than the ring holds
    CHECK(ring.Free() == 0);
}

TEST_CASE("a streamed voice fades in as it starts and out once stopped, without a step") {
    StreamMixer m(StreamMixer::ReadAhead::Inline);
    const float fade = 0.1f;
    REQUIRE(m.Play(1, Streamed<Tone>(fade, 440.0, 0.5f), 1));
    std::vector<float> in = Mix(m, 0.5f);
    const std::size_t fadeFrames = std::size_t(fade * kRate);
    CHECK(Rms(in, 0, 220) < 0.02f); // the first 5 ms are near silence
    CHECK(Rms(in, fadeFrames / 2 - 220, 441) == doctest::Approx(0.5f * 0.707f * 0.707f).epsilon(0.1));
    CHECK(Rms(in, fadeFrames + 441, 4410) == doctest::Approx(0.5f * 0.707f).epsilon(0.02));

    m.Stop(1);
    CHECK_FALSE(m.IsPlaying(1)); // stopped at once for whoever asks, while it fades
    CHECK(m.VoiceCount() == 1);
    std::vector<float> out = Mix(m, 0.3f);
    CHECK(Rms(out, fadeFrames / 2 - 220, 441) == doctest::Approx(0.5f * 0.707f * 0.707f).epsilon(0.1));
    CHECK(Rms(out, fadeFrames + 100, 4410) == 0.f);
    CHECK(m.VoiceCount() == 0);
    // A 440 Hz sine at 0.5 moves at most 0.0314 a sample; nothing in the fades moves faster.
    CHECK(LargestStep(in) < 0.033f);
    CHECK(LargestStep(out) < 0.033f);
}

TEST_CASE("a crossfade from one stream to another keeps the level, and a stop mid fade-in falls from there") {
    StreamMixer m(StreamMixer::ReadAhead::Inline);
    REQUIRE(m.Play(1, Streamed<Tone>(1.f, 440.0, 0.5f), 1));
    Mix(m, 1.5f);
    // What the music holder does: the new piece starts as the old one is stopped.
    REQUIRE(m.Play(2, Streamed<Tone>(1.f, 587.3, 0.5f), 1));
    m.Stop(1);
    std::vector<float> x = Mix(m, 1.5f);
    const float steady = 0.5f * 0.707f;
    for (std::size_t w = 0; w + 882 <= x.size() / 2; w += 882) { // 20 ms windows
        CAPTURE(w);
        CHECK(std::fabs(20 * std::log10(Rms(x, w, 882) / steady)) < 1.f);
    }
    CHECK(m.VoiceCount() == 1);

    // Stopped a quarter into its fade-in (at sin(pi/8) = 0.38 of full), a voice fades out
    // from there instead of jumping to full first.
    StreamMixer alone(StreamMixer::ReadAhead::Inline);
    REQUIRE(alone.Play(3, Streamed<Tone>(1.f, 440.0, 0.5f), 1));
    Mix(alone, 0.25f);
    alone.Stop(3);
    std::vector<float> after = Mix(alone, 0.02f);
    CHECK(LargestStep(after) < 0.033f);
    CHECK(Rms(after, 0, 441) == doctest::Approx(steady * 0.38f).epsilon(0.1));
}

TEST_CASE("volume glides, silence keeps the stream going, and a pause holds its place") {
    StreamMixer m(StreamMixer::ReadAhead::Inline);
    REQUIRE(m.Play(7, Streamed<Tone>(0.01f, 440.0, 0.5f), 1));
    Mix(m, 0.1f);
    m.SetVolume(7, 0);
    std::vector<float> down = Mix(m, 0.1f);
    CHECK(LargestStep(down) < 0.033f);   // no step down to silence: it glides
    CHECK(Rms(down, 0, 220) > 0.1f);     // ... over about 20 ms
    CHECK(Rms(down, 1764, 2646) == 0.f); // and then is silent
    CHECK(m.IsPlaying(7));               // but still playing, as music switched off must
    m.SetVolume(7, std::nanf(""));       // not a number: silence, never noise
    CHECK(Rms(Mix(m, 0.05f), 0, 2205) == 0.f);

    StreamMixer counter(StreamMixer::ReadAhead::Inline);
    REQUIRE(counter.Play(1, Streamed<Counter>(0.01f), 1));
    std::vector<float> before = Mix(counter, 0.2f);
    counter.SetPaused(1, true);
    std::vector<float> paused = Mix(counter, 0.5f);
    CHECK(Rms(paused, 2205, 2205) == 0.f);
    counter.SetPaused(1, false);
    std::vector<float> resumed = Mix(counter, 0.2f);
    // At full level the output is the stream's own frame count: after half a second paused it
    // goes on a few hundred frames (the glides) after where it stopped, not 22050.
    float last = before[before.size() - 2] * 1048576.f, next = resumed[2 * 2205] * 1048576.f;
    CHECK(next - last > 2205);
    CHECK(next - last < 2205 + 2000);
}

TEST_CASE("what the music mixer cannot play is refused with a warning") {
    StreamMixer m(StreamMixer::ReadAhead::Inline);
    LogCapture log;
    auto plain = std::make_shared<AudioClip>();
    plain->name = "beep";
    plain->samples.assign(100, 0.f);
    CHECK_FALSE(m.Play(1, plain, 1));
    auto mono = std::make_shared<AudioClip>(*Streamed<Tone>(1.f, 440.0, 0.5f));
    mono->channels = 1;
    CHECK_FALSE(m.Play(2, mono, 1));
    CHECK_FALSE(m.Play(3, nullptr, 1));
    CHECK(log.Count("the music mixer plays only stereo 44.1 kHz streams") == 3);
    CHECK(m.VoiceCount() == 0);
    m.Stop(99); // unknown voices are ignored
    m.SetVolume(99, 1);
    CHECK_FALSE(m.IsPlaying(99));
}

TEST_CASE("mixing in real time, the worker keeps the stream ahead: no frame is missing") {
    StreamMixer m(StreamMixer::ReadAhead::Worker);
    REQUIRE(m.Play(1, Streamed<Counter>(0.01f), 1));
    std::vector<float> part(2 * 1024);
    // The voice waits for its start's read-ahead, which the worker makes at once.
    for (int i = 0; i < 200 && part[2 * 1023] == 0.f; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        m.Mix(part.data(), 1024);
    }
    REQUIRE(part[2 * 1023] > 0.f);
    float last = part[2 * 1023] * 1048576.f;
    // Two seconds at the audio device's pace, longer than the read-ahead holds: without the
    // worker refilling it, the voice would run dry after 1.5 s.
    for (int block = 0; block < 86; ++block) {
        std::this_thread::sleep_for(std::chrono::microseconds(23220));
        m.Mix(part.data(), 1024);
        for (int i = 0; i < 1024; ++i) {
            float now = part[2 * std::size_t(i)] * 1048576.f;
            REQUIRE(now == last + 1);
            last = now;
        }
    }
    CHECK(m.Underruns() == 0);
    CHECK(m.ResidentBytes() < 1024 * 1024); // the read-ahead ring, not the music
}
