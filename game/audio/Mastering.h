#pragma once
#include <cstddef>

namespace game::synth {

class StereoBuffer;

// Levels a finished clip: a loudness that follows the ear roughly (less weight to the deep
// bass a phone cannot play, a little more to the presence range) and a soft ceiling.
class Mastering {
  public:
    // Loudest 50 ms window in dB (one-shots), or the mean over the whole clip (loops).
    static float Loudness(const StereoBuffer& buffer, bool wholeClip);
    // Scales to the target loudness, never so far that peaks would pass full scale, then limits.
    static void Finish(StereoBuffer& buffer, float targetDb, bool wholeClip);
    // Leaves quiet samples alone and bends loud ones smoothly under 0.98.
    static void SoftLimit(StereoBuffer& buffer);
    static void SoftLimit(float* samples, std::size_t count);
};

} // namespace game::synth
