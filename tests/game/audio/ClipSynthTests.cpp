/*
 * Measures the game's synthesised sound clips as plain sample data: format, length, level, silence
 * at the ends, loop seams and matching loudness. The table of expected clips drives nearly all
 * cases, and its loop flag decides whether a clip must fade out or join up with its own start. The
 * clips come from one shared SoundBank, and small helpers split them into channels and work out
 * levels. Only the check for repeatable synthesis makes every listed clip anew, to compare it with
 * the bank's.
 */
#include "engine/core/Log.h"
#include "game/audio/ClipSynth.h"
#include "game/audio/Mastering.h"
#include "game/audio/SoundBank.h"
#include "game/audio/StereoBuffer.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct Expected {
    const char* name;
    float minSeconds, maxSeconds;
    bool loop;
};

// The order counts as well as the names, since the first test compares this list, followed by the
// music, with the synthesiser's own list.
const std::vector<Expected> expected = {
    {"click", 0.03f, 0.2f, false},  {"sparkle", 0.5f, 2.5f, false}, {"pop", 0.05f, 0.5f, false},
    {"chime", 0.8f, 3.f, false},    {"fanfare", 1.2f, 4.f, false},  {"thud", 0.1f, 0.8f, false},
    {"pluck", 0.15f, 1.f, false},   {"tick", 0.02f, 0.2f, false},   {"ring", 0.8f, 3.f, false},
    {"shutter", 0.1f, 0.6f, false}, {"whoosh", 0.3f, 1.5f, false},  {"soapLoop", 1.f, 6.f, true},
    {"showerLoop", 1.f, 6.f, true},
};

// Synthesised once for the whole suite, as the game does at start-up.
const game::SoundBank& Bank() {
    // Built on the first call and kept until the program ends, so the tests can hold references to
    // its clips.
    static const game::SoundBank bank;
    return bank;
}

std::vector<float> Channel(const engine::AudioClip& clip, int c) {
    std::vector<float> v;
    // Samples of the two channels alternate, left at even places and right at odd ones, so every
    // second sample from c on belongs to channel c.
    for (size_t i = size_t(c); i < clip.samples.size(); i += 2)
        v.push_back(clip.samples[i]);
    return v;
}

// The caller has to keep from + count within the vector and count above zero. The sum is kept in
// double so that many small squares are not lost to rounding.
float Rms(const std::vector<float>& v, size_t from, size_t count) {
    double e = 0.0;
    for (size_t i = from; i < from + count; ++i)
        e += double(v[i]) * v[i];
    return float(std::sqrt(e / double(count)));
}

// The jump across a loop's seam, measured against the sample-to-sample steps of the loop's
// last 10 ms: a seamless loop continues from its end as the end itself moves. Smoothing first
// (a circular moving average) exposes low-frequency steps that bright noise would hide.
float SeamJump(const std::vector<float>& v, int smoothing) {
    size_t n = v.size();
    std::vector<float> s(n, 0.f);
    for (size_t i = 0; i < n; ++i)
        for (int k = 0; k < smoothing; ++k)
            s[i] += v[(i + n - size_t(k)) % n] / float(smoothing);
    // 441 samples are 10 ms at 44100 per second. The loop must be longer than that, because each
    // step also reads the sample before it.
    const size_t window = 441;
    double steps = 0.0;
    for (size_t i = n - window; i < n; ++i)
        steps += double(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    float typical = float(std::sqrt(steps / double(window)));
    // The small floor avoids a division by zero when the end of the loop does not move at all.
    return std::fabs(s[0] - s[n - 1]) / std::max(typical, 1e-9f);
}

} // namespace

TEST_CASE("every clip of the game is made in the mixer's format with a sensible length") {
    std::vector<std::string> names;
    for (const Expected& e : expected)
        names.emplace_back(e.name);
    // The music comes last; its pieces are streamed and have tests of their own.
    for (const std::string& piece : game::ClipSynth::MusicNames())
        names.push_back(piece);
    CHECK(game::ClipSynth::Names() == names);
    CHECK(Bank().Names() == names);

    for (const Expected& e : expected) {
        CAPTURE(e.name);
        engine::AudioClipPtr clip = Bank().Get(e.name);
        REQUIRE(clip);
        CHECK(clip->name == e.name);
        CHECK(clip->sampleRate == 44100);
        CHECK(clip->channels == 2);
        CHECK(clip->samples.size() % 2 == 0);
        CHECK(clip->Length() >= e.minSeconds);
        CHECK(clip->Length() <= e.maxSeconds);
        CHECK(game::ClipSynth::IsLoop(e.name) == e.loop);
    }
}

TEST_CASE("every clip is clearly audible and never reaches full scale") {
    for (const Expected& e : expected) {
        CAPTURE(e.name);
        const engine::AudioClip& clip = *Bank().Get(e.name);
        float peak = 0.f;
        bool finite = true;
        for (float s : clip.samples) {
            // Tracked apart from the peak, because std::max keeps the old peak when compared with
            // a NaN and would let it pass unnoticed.
            finite = finite && std::isfinite(s);
            peak = std::max(peak, std::fabs(s));
        }
        CHECK(finite);
        CHECK(peak < 0.98f);
        for (int c = 0; c < 2; ++c) {
            std::vector<float> v = Channel(clip, c);
            CHECK(Rms(v, 0, v.size()) > 0.02f); // about -34 dBFS
        }
    }
}

TEST_CASE("one-shot effects start from silence and fade out completely") {
    for (const Expected& e : expected) {
        if (e.loop) continue;
        CAPTURE(e.name);
        const engine::AudioClip& clip = *Bank().Get(e.name);
        for (int c = 0; c < 2; ++c) {
            std::vector<float> v = Channel(clip, c);
            CHECK(std::fabs(v.front()) < 0.01f);
            size_t tail = 220; // 5 ms
            // The level is taken over the last 220 samples and not from the final one alone, which
            // could be near zero by chance in the middle of a wave.
            CHECK(Rms(v, v.size() - tail, tail) < 0.002f);
        }
    }
}

TEST_CASE("loops repeat without a click or a dip at the seam") {
    for (const Expected& e : expected) {
        if (!e.loop) continue;
        CAPTURE(e.name);
        const engine::AudioClip& clip = *Bank().Get(e.name);
        for (int c = 0; c < 2; ++c) {
            std::vector<float> v = Channel(clip, c);
            // With a width of 1 nothing is smoothed and a bare click shows; with 16 the fast noise
            // averages out and a slower step is left to see.
            CHECK(SeamJump(v, 1) < 4.f);
            CHECK(SeamJump(v, 16) < 4.f);
            // Neither end fades: both stay within 15 dB of the loop's level.
            size_t edge = 2205; // 50 ms
            float level = Rms(v, 0, v.size());
            // A drop of 15 dB is a factor of about 0.178, hence 0.18. A loop that faded at either
            // end would be heard as a dip on each repeat.
            CHECK(Rms(v, 0, edge) > level * 0.18f);
            CHECK(Rms(v, v.size() - edge, edge) > level * 0.18f);
        }
    }
}

TEST_CASE("the effects match each other in loudness") {
    using game::synth::Mastering;
    // The start values lie at opposite ends of the scale, so the first effect measured replaces
    // both. Loops are left out of the comparison.
    float quietest = 0.f, loudest = -120.f;
    for (const Expected& e : expected) {
        if (e.loop) continue;
        float loudness = Mastering::Loudness(game::synth::StereoBuffer(Bank().Get(e.name)->samples), false);
        quietest = std::min(quietest, loudness);
        loudest = std::max(loudest, loudness);
    }
    CHECK(loudest - quietest < 4.f);
}

TEST_CASE("synthesis is deterministic") {
    for (const Expected& e : expected) {
        const std::string name = e.name;
        CAPTURE(name);
        engine::AudioClipPtr again = game::ClipSynth::Synthesize(name);
        REQUIRE(again);
        // Compared for exact equality, so any noise in a sound has to come out the same, sample
        // for sample, each time.
        CHECK(again->samples == Bank().Get(name)->samples);
    }
}

TEST_CASE("the bank hands out one shared clip per name and warns about unknown names") {
    // Pointers are compared here, not contents: both calls must return the same clip object.
    CHECK(Bank().Get("chime") == Bank().Get("chime"));

    engine::LogCapture log;
    CHECK(Bank().Get("trumpet") == nullptr);
    CHECK(log.Contains(engine::LogLevel::Warning, "trumpet"));
    // Cleared so that the warning about the unknown name cannot satisfy the next check.
    log.Clear();
    CHECK(game::ClipSynth::Synthesize("") == nullptr);
    CHECK(log.Contains(engine::LogLevel::Warning, "ClipSynth"));
    CHECK_FALSE(game::ClipSynth::IsLoop("trumpet"));
}
