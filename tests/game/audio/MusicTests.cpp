#include "engine/audio/StreamMixer.h"
#include "game/audio/ClipSynth.h"
#include "game/audio/Mastering.h"
#include "game/audio/MusicAnalysis.h"
#include "game/audio/ScoreStream.h"
#include "game/audio/SoundBank.h"
#include "game/audio/StereoBuffer.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using game::ClipSynth;
using game::synth::Mastering;
using game::synth::MusicAnalysis;

namespace {
constexpr int kRate = 44100;

std::vector<float> Render(const engine::AudioClipPtr& clip, long long frames) {
    std::vector<float> v(std::size_t(frames) * 2);
    clip->openStream()->Read(v.data(), int(frames));
    return v;
}

// Each piece's first pass and two seconds of its second, rendered once for the suite.
const std::map<std::string, std::vector<float>>& Played() {
    static const std::map<std::string, std::vector<float>> played = [] {
        std::map<std::string, std::vector<float>> m;
        for (const std::string& name : ClipSynth::MusicNames()) {
            engine::AudioClipPtr clip = ClipSynth::Synthesize(name);
            m[name] = Render(clip, clip->streamFrames + 2 * kRate);
        }
        return m;
    }();
    return played;
}

std::vector<float> FirstPass(const std::string& name) {
    const std::vector<float>& all = Played().at(name);
    return std::vector<float>(all.begin(), all.end() - 4 * kRate);
}

float Loudness(const std::vector<float>& stereo) {
    return Mastering::Loudness(game::synth::StereoBuffer(stereo), true);
}

// The step from one frame to the next at `frame`, against the steps of the 10 ms before it.
float Jump(const std::vector<float>& v, std::size_t frame) {
    double steps = 0;
    for (std::size_t i = frame - 441; i < frame; ++i)
        for (std::size_t c = 0; c < 2; ++c)
            steps += std::pow(double(v[2 * i + c]) - v[2 * (i - 1) + c], 2.0);
    double typical = std::sqrt(steps / 882.0);
    double jump =
        std::max(std::fabs(v[2 * frame] - v[2 * frame - 2]), std::fabs(v[2 * frame + 1] - v[2 * frame - 1]));
    return float(jump / std::max(typical, 1e-9));
}
} // namespace

TEST_CASE("every piece is written bar for bar, lasts over a minute and comes back varied") {
    REQUIRE(ClipSynth::MusicNames().size() == 5);
    CHECK(ClipSynth::MusicNames().front() == "music"); // the name the state dump and tests read
    for (const std::string& name : ClipSynth::MusicNames()) {
        CAPTURE(name);
        engine::AudioClipPtr clip = ClipSynth::Synthesize(name);
        REQUIRE(clip);
        CHECK(clip->Streamed());
        CHECK(clip->samples.empty()); // nothing is made until it plays
        CHECK(ClipSynth::IsLoop(name));
        CHECK(clip->fadeSeconds == doctest::Approx(1.f));
        std::vector<game::synth::Score> passes;
        for (int pass = 0; pass < 4; ++pass) {
            CAPTURE(pass);
            std::vector<std::string> problems;
            passes.push_back(ClipSynth::MusicPass(name, pass, &problems));
            const game::synth::Score& s = passes.back();
            CHECK(problems.empty());
            for (const std::string& p : problems)
                MESSAGE(p);
            CHECK(s.passFrames == clip->streamFrames);
            CHECK(s.passFrames >= 60 * kRate);
            REQUIRE_FALSE(s.events.empty());
            CHECK(s.events.front().frame >= 0);
            CHECK(s.events.back().frame < s.passFrames);
            CHECK(std::is_sorted(s.events.begin(), s.events.end(),
                                 [](const auto& a, const auto& b) { return a.frame < b.frame; }));
        }
        // The second time round is not the first again.
        auto notes = [](const game::synth::Score& s) {
            std::vector<std::pair<float, int>> v;
            for (const auto& e : s.events)
                v.emplace_back(e.midi, int(e.instrument));
            return v;
        };
        CHECK(notes(passes[0]) != notes(passes[1]));
    }
    CHECK(ClipSynth::MusicPass("click", 0).events.empty());
}

TEST_CASE(
    "every piece is heard throughout, never clips, is as loud as the others and stays under the effects") {
    float quietest = 0, loudest = -120;
    for (const std::string& name : ClipSynth::MusicNames()) {
        CAPTURE(name);
        std::vector<float> v = FirstPass(name);
        float peak = 0;
        bool finite = true;
        for (float s : v) {
            finite = finite && std::isfinite(s);
            peak = std::max(peak, std::fabs(s));
        }
        CHECK(finite);
        CHECK(peak < 0.98f);
        // No silent stretch anywhere: every second is within 20 dB of the piece's average.
        float average = MusicAnalysis::RmsDb(v);
        std::vector<float> seconds = MusicAnalysis::LevelsDb(v, 1.f);
        CHECK(*std::min_element(seconds.begin(), seconds.end()) > average - 20.f);
        float loudness = Loudness(v);
        quietest = std::min(quietest, loudness);
        loudest = std::max(loudest, loudness);
    }
    CHECK(loudest - quietest < 1.f);
    // Against the effects' loudest moments: a click must stand out over any piece.
    game::SoundBank bank;
    float effects = 0;
    int count = 0;
    for (const std::string& name : bank.Names())
        if (!ClipSynth::IsLoop(name)) {
            effects += Mastering::Loudness(game::synth::StereoBuffer(bank.Get(name)->samples), false);
            ++count;
        }
    CHECK(loudest < effects / float(count) - 6.f);
}

// Passes of one second; the first holds a bass note from its start to 1.4 s, across the change.
game::synth::Score HeldOverTheEnd(int pass, std::vector<std::string>*) {
    game::synth::Score s;
    s.passFrames = kRate;
    s.framesPerBeat = kRate / 2.0;
    game::synth::NoteEvent e;
    e.midi = 45;
    e.gate = 1.4f;
    e.instrument = game::synth::Instrument::Bass; // settles on a steady level within a second
    e.bus = game::synth::Bus::Dry;                // no room, so only the note itself is heard
    if (pass == 0) s.events = {e};
    return s;
}

TEST_CASE("one pass runs into the next without a seam") {
    // A note still sounding at the end of a pass rings on into the next one.
    game::synth::ScoreStream stream(&HeldOverTheEnd, 1.f);
    std::vector<float> v(2 * std::size_t(kRate) * 3 / 2);
    stream.Read(v.data(), int(v.size() / 2));
    std::vector<float> levels = MusicAnalysis::LevelsDb(v, 0.05f); // 30 windows
    CHECK(levels[19] > -40.f);                                     // 0.95-1.0 s: the note
    for (int w = 20; w < 26; ++w) {                                // 1.0-1.3 s: still the note
        CAPTURE(w);
        CHECK(std::fabs(levels[std::size_t(w)] - levels[19]) < 2.f);
    }
    float step = 0;
    for (std::size_t i = 2 * std::size_t(kRate) * 9 / 10 + 2; i < 2 * std::size_t(kRate) * 13 / 10; ++i)
        step = std::max(step, std::fabs(v[i] - v[i - 2]));
    CHECK(step < 0.02f);

    // In every piece the quarter seconds either side of the change are about as loud as the
    // second before it: no pass ends in a hole.
    for (const std::string& name : ClipSynth::MusicNames()) {
        CAPTURE(name);
        const std::vector<float>& all = Played().at(name);
        std::size_t boundary = std::size_t(ClipSynth::Synthesize(name)->streamFrames);
        CHECK(Jump(all, boundary) < 4.f);
        std::vector<float> around(all.begin() + std::ptrdiff_t(2 * (boundary - kRate)),
                                  all.begin() + std::ptrdiff_t(2 * (boundary + kRate)));
        std::vector<float> quarters = MusicAnalysis::LevelsDb(around, 0.25f);
        float before = MusicAnalysis::RmsDb(std::vector<float>(around.begin(), around.begin() + 2 * kRate));
        CHECK(quarters[quarters.size() / 2 - 1] > before - 10.f);
        CHECK(quarters[quarters.size() / 2] > before - 10.f);
    }
}

TEST_CASE("a piece comes out the same however it is read, on every run") {
    engine::AudioClipPtr clip = ClipSynth::Synthesize("dressUpMusic");
    const int frames = 5 * kRate;
    std::vector<float> whole = Render(clip, frames);
    for (int piece : {1, 77, 256, 4093}) {
        CAPTURE(piece);
        auto stream = clip->openStream();
        std::vector<float> parts(whole.size());
        for (int at = 0; at < frames; at += piece)
            stream->Read(parts.data() + 2 * std::size_t(at), std::min(piece, frames - at));
        CHECK(parts == whole);
    }
    std::vector<float> first = Played().at("dressUpMusic");
    first.resize(whole.size());
    CHECK(first == whole);
}

TEST_CASE("each piece is music of its own: no stretch of one is found in another") {
    const float hop = 0.25f;
    std::map<std::string, std::vector<MusicAnalysis::Chroma>> chroma;
    for (const std::string& name : ClipSynth::MusicNames())
        chroma[name] = MusicAnalysis::Chromagram(FirstPass(name), hop);
    // What the game had: one loop for every part, so each part against another was the loop
    // against itself. The measure finds a piece in itself, also when it starts elsewhere.
    for (const std::string& name : ClipSynth::MusicNames()) {
        CAPTURE(name);
        CHECK(MusicAnalysis::Resemblance(chroma[name], chroma[name], hop) > 0.99f);
        std::vector<float> later = FirstPass(name);
        later.erase(later.begin(), later.begin() + std::ptrdiff_t(2 * 3.1 * kRate));
        CHECK(MusicAnalysis::Resemblance(MusicAnalysis::Chromagram(later, hop), chroma[name], hop) > 0.8f);
    }
    for (const std::string& a : ClipSynth::MusicNames())
        for (const std::string& b : ClipSynth::MusicNames()) {
            if (a == b) continue;
            CAPTURE(a);
            CAPTURE(b);
            CHECK(MusicAnalysis::Resemblance(chroma[a], chroma[b], hop) < 0.7f);
        }
}

TEST_CASE("a change of piece crossfades over a second: no gap, no jump, no click, little memory") {
    engine::StreamMixer mixer(engine::StreamMixer::ReadAhead::Inline);
    std::vector<float> out, block(2 * 1024);
    std::size_t largestMemory = 0;
    auto play = [&](float seconds) {
        for (int done = 0; done < int(seconds * kRate); done += 1024) {
            mixer.Mix(block.data(), 1024);
            out.insert(out.end(), block.begin(), block.end());
            largestMemory = std::max(largestMemory, mixer.ResidentBytes());
        }
    };
    REQUIRE(mixer.Play(1, ClipSynth::Synthesize("makeoverMusic"), 1));
    play(20);
    const std::size_t change = out.size() / 2;
    // As the music holder does it: the spa's piece starts, the makeover's is stopped.
    REQUIRE(mixer.Play(2, ClipSynth::Synthesize("spaMusic"), 1));
    mixer.Stop(1);
    play(6);
    CHECK(mixer.VoiceCount() == 1);

    auto levels = [&](std::size_t from, std::size_t to) {
        return MusicAnalysis::LevelsDb(
            std::vector<float>(out.begin() + std::ptrdiff_t(2 * from), out.begin() + std::ptrdiff_t(2 * to)),
            0.25f);
    };
    auto largestChange = [](const std::vector<float>& l) {
        float d = 0;
        for (std::size_t i = 1; i < l.size(); ++i)
            d = std::max(d, std::fabs(l[i] - l[i - 1]));
        return d;
    };
    auto largestStep = [&](std::size_t from, std::size_t to) {
        float d = 0;
        for (std::size_t i = 2 * from + 2; i < 2 * to; ++i)
            d = std::max(d, std::fabs(out[i] - out[i - 2]));
        return d;
    };
    // The two pieces as they play on their own: before the change and once it is over.
    std::vector<float> steadyOld = levels(change - 10 * kRate, change),
                       steadyNew = levels(change + 2 * kRate, change + 6 * kRate);
    std::vector<float> across = levels(change - kRate, change + 2 * kRate);
    float floor = std::min(*std::min_element(steadyOld.begin(), steadyOld.end()),
                           *std::min_element(steadyNew.begin(), steadyNew.end()));
    CHECK(*std::min_element(across.begin(), across.end()) > floor - 3.f); // no gap
    CHECK(largestChange(across) <
          std::max(largestChange(steadyOld), largestChange(steadyNew)) + 1.f); // no jump
    float steadyStep = std::max(largestStep(change - 10 * kRate, change),
                                largestStep(change + 2 * kRate, change + 6 * kRate));
    CHECK(largestStep(change - kRate, change + 2 * kRate) < steadyStep * 1.1f); // no click
    // Two pieces at once, the most the music ever holds: well inside 16 MB.
    CHECK(largestMemory < 16u * 1024 * 1024);
    MESSAGE("music memory during a crossfade: " << largestMemory / 1024 << " KB");
}
