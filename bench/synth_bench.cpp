// Start-up cost of the synthesised sounds: the whole bank, and each clip on its own.
#include "engine/core/Log.h"
#include "game/core/audio/ClipSynth.h"
#include "game/core/audio/SoundBank.h"

#include <benchmark/benchmark.h>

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

} // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("SoundBank/all", WholeBank)->Unit(benchmark::kMillisecond);
    for (const std::string& name : game::ClipSynth::Names())
        benchmark::RegisterBenchmark(("ClipSynth/" + name).c_str(), OneClip, name)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
