// Writes every synthesised clip as a 16-bit WAV file so it can be heard and inspected with
// ordinary audio tools, and prints level figures for each. Each piece of music is rendered as
// the player hears it, through its stream, for two passes (the second is the varied one), and
// gets a spectrogram with a pitch-class strip (NAME.spectrum.png) and a level plot
// (NAME.levels.png); last comes how much each piece resembles the others.
//   build/dev/tools/wavdump/wavdump [DIR]   (default /tmp/petal-audio)
#include "PngFile.h"
#include "game/audio/ClipSynth.h"
#include "game/audio/Mastering.h"
#include "game/audio/MusicAnalysis.h"
#include "game/audio/StereoBuffer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using game::synth::MusicAnalysis;
// The WAV headers and the conversions between frames, seconds and plot columns use this rate.
constexpr int kRate = 44100;

// Writes the low byte first, as WAV wants: 44100 in 4 bytes comes out as 44 AC 00 00 in hex.
void Put(std::FILE* f, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        std::fputc(int((v >> (8 * i)) & 0xFF), f);
}

// Expects interleaved samples. Returns false when the file cannot be opened or when closing it
// fails.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int channels) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own 8 leading bytes, so a 44-byte header counts as 36.
    Put(f, 36 + dataBytes, 4);
    std::fwrite("WAVEfmt ", 1, 8, f);
    Put(f, 16, 4);
    // Format 1 is plain PCM. The fields after it must agree with each other: for stereo, 4 bytes a
    // frame and 176400 bytes a second.
    Put(f, 1, 2);
    Put(f, uint32_t(channels), 2);
    Put(f, uint32_t(kRate), 4);
    Put(f, uint32_t(kRate * channels * 2), 4);
    Put(f, uint32_t(channels * 2), 2);
    Put(f, 16, 2);
    std::fwrite("data", 1, 4, f);
    Put(f, dataBytes, 4);
    // Clamping first keeps the rounded value inside 16 bits, where a louder sample would wrap to
    // the other sign. The casts keep the two's complement bits: -1.0 becomes -32767 and is stored
    // as 0x8001.
    for (float s : samples)
        Put(f, uint32_t(uint16_t(int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f)))), 2);
    return std::fclose(f) == 0;
}

struct Picture {
    int width, height;
    std::vector<uint8_t> rgb;
    Picture(int w, int h, uint8_t grey) : width(w), height(h), rgb(size_t(w) * size_t(h) * 3, grey) {}
    void Set(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
        // Points outside the picture are dropped, so the plots can draw thick lines and ticks near
        // the edges without checks of their own.
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        uint8_t* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }
};

// Dark blue through magenta and orange to pale yellow, 0..1.
void Heat(float v, uint8_t& r, uint8_t& g, uint8_t& b) {
    // Out-of-range levels take the end colours. At 0 only a quarter of blue is left; at 1 red and
    // green are full, with blue a little over half.
    v = std::clamp(v, 0.f, 1.f);
    r = uint8_t(255 * std::min(1.f, v * 1.6f));
    g = uint8_t(255 * std::clamp(v * 1.6f - 0.6f, 0.f, 1.f));
    b = uint8_t(255 * std::clamp(0.25f + (v < 0.4f ? v : 0.8f - v) * 1.5f + std::max(0.f, v - 0.85f) * 4.f,
                                 0.f, 1.f));
}

// Time across (10 columns a second), frequency up on a log scale from 40 Hz to 16 kHz; under
// it the pitch-class strip (C at the top); ticks mark each pass.
void Spectrogram(const std::string& path, const std::vector<float>& stereo, long long passFrames) {
    // A window of 4096 frames is about 93 ms and gives bins about 10.8 Hz wide. The hop of 4410
    // frames makes the 10 columns a second, so neighbouring windows do not overlap.
    const int fft = 4096, hop = kRate / 10, specHeight = 360, strip = 12 * 8, gap = 6;
    const size_t frames = stereo.size() / 2;
    const int columns = int((frames - fft) / hop);
    Picture pic(columns, specHeight + gap + strip, 30);
    std::vector<float> mono(fft);
    for (int x = 0; x < columns; ++x) {
        size_t start = size_t(x) * hop;
        for (int i = 0; i < fft; ++i)
            mono[size_t(i)] = 0.5f * (stereo[2 * (start + size_t(i))] + stereo[2 * (start + size_t(i)) + 1]);
        std::vector<float> m = MusicAnalysis::Spectrum(mono.data(), fft);
        for (int y = 0; y < specHeight; ++y) {
            // The bottom row is 40 Hz and the top row 40 * 400 = 16000 Hz; halfway up is 800 Hz,
            // as equal steps multiply the pitch equally. 800 Hz then falls at 74.3 and reads bin
            // 74.
            float hz = 40.f * std::pow(400.f, float(specHeight - 1 - y) / float(specHeight - 1));
            float bin = hz * float(fft) / float(kRate);
            size_t k = std::min(m.size() - 1, size_t(bin));
            // The floor keeps the logarithm away from zero on silent bins.
            float db = 20.f * std::log10(std::max(m[k], 1e-9f));
            uint8_t r, g, b;
            // Maps -90 dB to 0 and -10 dB to 1; what lies beyond takes the end colours.
            Heat((db + 90.f) / 80.f, r, g, b);
            pic.Set(x, y, r, g, b);
        }
    }
    // The 0.1 s step equals the hop above, so entry x belongs under column x. The loop ends with
    // the shorter of the two.
    std::vector<MusicAnalysis::Chroma> chroma = MusicAnalysis::Chromagram(stereo, 0.1f);
    for (int x = 0; x < columns && size_t(x) < chroma.size(); ++x)
        for (int c = 0; c < 12; ++c) {
            uint8_t r, g, b;
            // A chroma value of 0 lands in the middle of the colour scale, and about 0.55 either
            // way reaches its ends.
            Heat(0.5f + 0.9f * chroma[size_t(x)][size_t(c)], r, g, b);
            for (int y = 0; y < 8; ++y)
                pic.Set(x, specHeight + gap + c * 8 + y, r, g, b);
        }
    // Octave lines (C1..C8 in hertz: 32.7 * 2^n) and the pass boundaries.
    for (int n = 1; n < 9; ++n) {
        float hz = 32.7f * float(1 << n);
        // The inverse of the row-to-hertz formula above, and it must change along with it. For
        // 65.4 Hz the logarithms give 0.082, which is 29 rows up, so y is 330.
        int y = specHeight - 1 - int(std::log(hz / 40.f) / std::log(400.f) * float(specHeight - 1));
        for (int x = 0; x < columns; x += 4)
            pic.Set(x, y, 200, 200, 200);
    }
    // Dividing by the hop turns frames into columns. passFrames must be above zero, or p would not
    // advance.
    for (long long p = passFrames; p < (long long)frames; p += passFrames)
        for (int y = 0; y < pic.height; y += 2)
            pic.Set(int(p / hop), y, 255, 255, 255);
    for (int s = 0; s < columns; s += 100) // a tick every 10 s
        for (int y = 0; y < 8; ++y)
            pic.Set(s, y, 255, 255, 255);
    if (!PngFile::Write(path, pic.width, pic.height, pic.rgb))
        std::printf("  could not write %s\n", path.c_str());
}

// 50 ms levels (light) and 1 s levels (dark) from 0 dB at the top to -60 dB, lines every 10 dB.
void LevelPlot(const std::string& path, const std::vector<float>& stereo, long long passFrames) {
    // One column takes two 50 ms levels, so a column is 0.1 s here as well and the plot lines up
    // with the spectrogram.
    std::vector<float> fast = MusicAnalysis::LevelsDb(stereo, 0.05f),
                       slow = MusicAnalysis::LevelsDb(stereo, 1.f);
    const int height = 240, width = int(fast.size() / 2);
    Picture pic(width, height, 250);
    // 0 dB or louder is the top row, -30 dB is row 119, and -60 dB or quieter is the bottom row.
    auto y = [&](float db) { return int(std::clamp(-db / 60.f, 0.f, 1.f) * float(height - 1)); };
    for (int db = 0; db >= -60; db -= 10)
        for (int x = 0; x < width; ++x)
            pic.Set(x, y(float(db)), 215, 215, 215);
    for (int x = 0; x < width; ++x) {
        // The louder of the column's two levels is drawn, so a short peak is not averaged away.
        float level = std::max(fast[2 * size_t(x)], fast[2 * size_t(x) + 1]);
        for (int yy = y(level); yy < height; ++yy)
            pic.Set(x, yy, 170, 200, 235);
    }
    // Each 1 s level spans ten columns and is joined to the next by a straight line: from -20 to
    // -10 dB, the fifth column on is at -15. The last level serves only as an end point. Drawn
    // after the light fill, which would otherwise cover it.
    for (size_t s = 0; s + 1 < slow.size(); ++s)
        for (int x = int(s * 10); x < int((s + 1) * 10); ++x) {
            float t = float(x - int(s * 10)) / 10.f;
            int yy = y(slow[s] + (slow[s + 1] - slow[s]) * t);
            for (int k = -1; k <= 1; ++k)
                pic.Set(x, yy + k, 40, 40, 120);
        }
    for (long long p = passFrames; p < (long long)(stereo.size() / 2); p += passFrames)
        for (int yy = 0; yy < height; yy += 2)
            pic.Set(int(p / (kRate / 10)), yy, 200, 40, 40);
    if (!PngFile::Write(path, pic.width, pic.height, pic.rgb))
        std::printf("  could not write %s\n", path.c_str());
}

// Root mean square of the change from one frame to the next, over both channels of interleaved
// stereo, for frames from up to but not including to. The range must hold at least two frames, or
// there is no step to divide by.
double TypicalStep(const std::vector<float>& s, size_t from, size_t to) {
    double steps = 0.0;
    for (size_t i = from + 1; i < to; ++i)
        for (int c = 0; c < 2; ++c)
            steps += std::pow(double(s[2 * i + size_t(c)]) - s[2 * (i - 1) + size_t(c)], 2.0);
    return std::sqrt(steps / double(2 * (to - from - 1)));
}

} // namespace

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : "/tmp/petal-audio";
    // Makes missing parent folders too, and throws when it cannot.
    std::filesystem::create_directories(dir);
    // seam: the jump from the last frame to the first (for music: across a pass boundary), in
    // units of the clip's typical sample-to-sample step (about 1 for a seamless loop).
    std::printf("%-13s %7s %7s %8s %9s %9s %7s\n", "clip", "sec", "peak", "rms dB", "loud dB", "avg dB",
                "seam");
    std::vector<std::string> pieces;
    std::vector<std::vector<MusicAnalysis::Chroma>> chroma;
    // Each clip is rendered or taken as it is, measured, printed and saved; streamed ones also get
    // plots and leave a chromagram for the table at the end.
    for (const std::string& name : game::ClipSynth::Names()) {
        engine::AudioClipPtr clip = game::ClipSynth::Synthesize(name);
        std::vector<float> samples = clip->samples;
        long long passFrames = clip->streamFrames;
        double msPerSecond = 0;
        float seam = 0;
        if (clip->Streamed()) {
            // Two passes of passFrames frames with two channels each, filled with silence before
            // the stream writes into it.
            samples.assign(size_t(2 * passFrames) * 2, 0.f);
            auto stream = clip->openStream();
            // The clock starts after the stream is opened, so only the rendering itself is timed.
            auto start = std::chrono::steady_clock::now();
            stream->Read(samples.data(), int(2 * passFrames));
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            // Cost per second of sound: 120 ms for two passes of 30 s gives 2 ms.
            msPerSecond = ms / (2.0 * double(passFrames) / kRate);
            size_t p = size_t(passFrames);
            // Frame p is the first of the second pass and p - 1 the last of the first. The larger
            // of the left and right jumps counts.
            double jump = std::max(std::fabs(samples[2 * p] - samples[2 * p - 2]),
                                   std::fabs(samples[2 * p + 1] - samples[2 * p - 1]));
            // Measured against the 441 frames (10 ms) before the boundary, so the jump is judged
            // by the sound around it. The small floor avoids dividing by zero in silence.
            seam = float(jump / std::max(TypicalStep(samples, p - 441, p), 1e-9));
        } else {
            size_t frames = samples.size() / 2;
            // A clip that is not streamed is judged as if it looped: from its last frame back to
            // its first, against the typical step of the whole clip.
            double jump = std::max(std::fabs(samples[0] - samples[2 * frames - 2]),
                                   std::fabs(samples[1] - samples[2 * frames - 1]));
            seam = float(jump / std::max(TypicalStep(samples, 0, frames), 1e-9));
        }
        const game::synth::StereoBuffer buffer(samples);
        // For streamed music the length and levels cover both passes, as samples now holds the
        // two.
        std::printf("%-13s %7.3f %7.3f %8.1f %9.1f %9.1f %7.2f", name.c_str(),
                    float(samples.size() / 2) / kRate, buffer.Peak(), MusicAnalysis::RmsDb(samples),
                    game::synth::Mastering::Loudness(buffer, false),
                    game::synth::Mastering::Loudness(buffer, true), seam);
        if (clip->Streamed())
            std::printf("   pass %.1f s, synthesis %.2f ms per second of music", float(passFrames) / kRate,
                        msPerSecond);
        std::printf("\n");
        if (!WriteWav(dir + "/" + name + ".wav", samples, 2))
            std::printf("  could not write %s\n", name.c_str());
        if (clip->Streamed()) {
            Spectrogram(dir + "/" + name + ".spectrum.png", samples, passFrames);
            LevelPlot(dir + "/" + name + ".levels.png", samples, passFrames);
            pieces.push_back(name);
            // Cut to the first pass only after the WAV and the plots have used both, because the
            // table below compares first passes.
            samples.resize(size_t(passFrames) * 2);
            // Pushed together with the name, so that an index means the same piece in both lists.
            chroma.push_back(MusicAnalysis::Chromagram(samples, 0.25f));
        }
    }
    std::printf("\nresemblance (how much of the row's first pass is found in the column's)\n%-13s", "");
    for (const std::string& p : pieces)
        std::printf(" %13s", p.c_str());
    std::printf("\n");
    // The full square is computed, each piece against itself included, since the measure reads
    // from row to column and the two directions need not agree. The 0.25 passed here has to match
    // the step the chromagrams were made with.
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::printf("%-13s", pieces[i].c_str());
        for (size_t j = 0; j < pieces.size(); ++j)
            std::printf(" %13.3f", MusicAnalysis::Resemblance(chroma[i], chroma[j], 0.25f));
        std::printf("\n");
    }
    return 0;
}
