// Writes every synthesised clip as a 16-bit WAV file so it can be heard and inspected with
// ordinary audio tools, and prints level figures for each. Not part of the build; from the
// repository root, with a built tree in build-<dir>:
//   g++ -std=c++20 -O2 -I. tools/wavdump/wavdump.cpp build-<dir>/game/libgame.a
//       build-<dir>/engine/libengine.a -o /tmp/wavdump && /tmp/wavdump /tmp/petal-audio
#include "game/core/audio/ClipSynth.h"
#include "game/core/audio/Mastering.h"
#include "game/core/audio/StereoBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

void Put(std::FILE* f, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        std::fputc(int((v >> (8 * i)) & 0xFF), f);
}

bool WriteWav(const std::string& path, const engine::AudioClip& clip) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    uint32_t dataBytes = uint32_t(clip.samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    Put(f, 36 + dataBytes, 4);
    std::fwrite("WAVEfmt ", 1, 8, f);
    Put(f, 16, 4);
    Put(f, 1, 2);
    Put(f, uint32_t(clip.channels), 2);
    Put(f, uint32_t(clip.sampleRate), 4);
    Put(f, uint32_t(clip.sampleRate * clip.channels * 2), 4);
    Put(f, uint32_t(clip.channels * 2), 2);
    Put(f, 16, 2);
    std::fwrite("data", 1, 4, f);
    Put(f, dataBytes, 4);
    for (float s : clip.samples)
        Put(f, uint32_t(uint16_t(int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f)))), 2);
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : "/tmp/petal-audio";
    std::filesystem::create_directories(dir);
    // seam: the jump from the last frame to the first, in units of the clip's typical
    // sample-to-sample step (a loop wants about 1, a one-shot starts and ends at silence).
    std::printf("%-11s %7s %7s %8s %9s %9s %7s %9s %9s\n", "clip", "sec", "peak", "rms dB", "loud dB",
                "avg dB", "seam", "head dB", "tail dB");
    for (const std::string& name : game::ClipSynth::Names()) {
        engine::AudioClipPtr clip = game::ClipSynth::Synthesize(name);
        size_t frames = clip->samples.size() / 2;
        const game::synth::StereoBuffer buffer(clip->samples);
        auto left = [&](size_t i) { return buffer.Left(int(i)); };
        auto right = [&](size_t i) { return buffer.Right(int(i)); };
        double sum = 0.0;
        float peak = buffer.Peak();
        for (size_t i = 0; i < frames; ++i)
            sum += double(left(i)) * left(i) + double(right(i)) * right(i);
        float seam = std::max(std::fabs(clip->samples[0] - clip->samples[2 * frames - 2]),
                              std::fabs(clip->samples[1] - clip->samples[2 * frames - 1]));
        double steps = 0.0;
        for (size_t i = 1; i < frames; ++i)
            steps += std::pow(left(i) - left(i - 1), 2.f) + std::pow(right(i) - right(i - 1), 2.f);
        double typicalStep = std::sqrt(steps / double(2 * (frames - 1)));
        auto windowDb = [&](size_t from, size_t count) {
            double e = 0.0;
            for (size_t i = from; i < from + count; ++i)
                e += double(left(i)) * left(i) + double(right(i)) * right(i);
            return 10.0 * std::log10(std::max(e / double(2 * count), 1e-12));
        };
        size_t edge = std::min(frames / 4, size_t(882));
        std::printf("%-11s %7.3f %7.3f %8.1f %9.1f %9.1f %7.2f %9.1f %9.1f\n", name.c_str(), clip->Length(),
                    peak, 10.0 * std::log10(sum / double(2 * frames)),
                    game::synth::Mastering::Loudness(buffer, false),
                    game::synth::Mastering::Loudness(buffer, true), seam / std::max(typicalStep, 1e-9),
                    windowDb(0, edge), windowDb(frames - edge, edge));
        if (!WriteWav(dir + "/" + name + ".wav", *clip)) std::printf("  could not write %s\n", name.c_str());
    }
    return 0;
}
