#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace game::synth {

// Listening by numbers: what the tests and tools/wavdump use to judge the music. Samples are
// interleaved stereo at 44.1 kHz.
class MusicAnalysis {
  public:
    using Chroma = std::array<float, 12>; // energy per pitch class, C first

    // Magnitudes of a real signal's spectrum (size a power of two), bins 0..size/2.
    static std::vector<float> Spectrum(const float* mono, std::size_t size);
    // Pitch-class profile every `hopSeconds`, from 4096-point spectra between 100 Hz and 5 kHz.
    // Each profile has its mean taken out and unit length, so it tells which pitch classes
    // stand out, not how loud they are (silence gives zeros).
    static std::vector<Chroma> Chromagram(const std::vector<float>& stereo, float hopSeconds);
    // How much of `a` can be found in `b`: for each 8 s stretch of a (one a second), the best
    // match anywhere in b, as the mean cosine of their profiles; averaged. 1 means every stretch
    // of a occurs in b; music with other chords and tunes scores well below.
    static float Resemblance(const std::vector<Chroma>& a, const std::vector<Chroma>& b, float hopSeconds);
    // RMS level in dB of each window of `windowSeconds`.
    static std::vector<float> LevelsDb(const std::vector<float>& stereo, float windowSeconds);
    // Mean level over the whole clip in dB (plain RMS, no weighting).
    static float RmsDb(const std::vector<float>& stereo);
};

} // namespace game::synth
