// Cost of the synthesised sounds: the whole bank at start-up, each effect on its own, what
// starting a piece costs the thread that asks for it, and how long each piece takes to
// synthesise per second of music (on the read-ahead worker, in the mixer's own chunks).
#include "engine/audio/StreamBuffer.h"
#include "engine/core/Log.h"
#include "game/audio/ClipSynth.h"
#include "game/audio/SoundBank.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

void WholeBank(benchmark::State& state) {
    engine::Log::SetStderr(false);
    for (auto _ : state) {
        game::SoundBank bank;
        benchmark::DoNotOptimize(bank.Get("music"));
    }
}

void OneClip(benchmark::State& state, const std::string& name) {
    for (auto _ : state)
        benchmark::DoNotOptimize(game::ClipSynth::Synthesize(name));
}

// What a scene's request costs the main thread: the stream and its read-ahead ring, no sound.
void StartPiece(benchmark::State& state, const std::string& name) {
    engine::AudioClipPtr clip = game::ClipSynth::Synthesize(name);
    for (auto _ : state) {
        engine::StreamBuffer ring(clip->openStream(), 2, 44100 * 3 / 2);
        benchmark::DoNotOptimize(ring.Available());
    }
}

// Ten seconds of a piece, read in the worker's 2048-frame chunks from its start.
void SynthesizePiece(benchmark::State& state, const std::string& name) {
    engine::AudioClipPtr clip = game::ClipSynth::Synthesize(name);
    std::vector<float> chunk(2 * 2048);
    const int seconds = 10;
    for (auto _ : state) {
        auto stream = clip->openStream();
        for (int done = 0; done < seconds * 44100; done += 2048)
            stream->Read(chunk.data(), 2048);
        benchmark::DoNotOptimize(chunk.data());
    }
    // Time per second of music: inverted, the rate of seconds made per second taken.
    state.counters["per_music_second"] = benchmark::Counter(
        seconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A whole pass in the worker's chunks: the longest one is the most the music can take from a
// core at a time.
void LongestChunk(benchmark::State& state, const std::string& name) {
    engine::AudioClipPtr clip = game::ClipSynth::Synthesize(name);
    std::vector<float> chunk(2 * 2048);
    double longest = 0;
    for (auto _ : state) {
        auto stream = clip->openStream();
        for (long long done = 0; done < clip->streamFrames; done += 2048) {
            auto start = std::chrono::steady_clock::now();
            stream->Read(chunk.data(), 2048);
            longest = std::max(
                longest,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        benchmark::DoNotOptimize(chunk.data());
    }
    state.counters["longest_chunk_ms"] = longest;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("SoundBank/all", WholeBank)->Unit(benchmark::kMillisecond);
    for (const std::string& name : game::ClipSynth::Names()) {
        if (game::ClipSynth::IsMusic(name)) continue;
        benchmark::RegisterBenchmark(("ClipSynth/" + name).c_str(), OneClip, name)
            ->Unit(benchmark::kMillisecond);
    }
    for (const std::string& name : game::ClipSynth::MusicNames()) {
        benchmark::RegisterBenchmark(("StartPiece/" + name).c_str(), StartPiece, name)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Synthesize10s/" + name).c_str(), SynthesizePiece, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("WholePass/" + name).c_str(), LongestChunk, name)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
