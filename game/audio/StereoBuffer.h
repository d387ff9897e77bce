#pragma once
#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace game::synth {

// A clip while it is being made. The samples are interleaved from the start, so the finished
// buffer becomes the clip without a copy.
class StereoBuffer {
  public:
    explicit StereoBuffer(int frames);
    // Wraps finished interleaved samples, for measuring a clip.
    explicit StereoBuffer(std::vector<float> interleaved);

    int Frames() const { return int(samples.size() / 2); }
    float& Left(int frame) { return samples[2 * size_t(frame)]; }
    float& Right(int frame) { return samples[2 * size_t(frame) + 1]; }
    float Left(int frame) const { return samples[2 * size_t(frame)]; }
    float Right(int frame) const { return samples[2 * size_t(frame) + 1]; }
    float* Data() { return samples.data(); }

    // Mixes a mono voice at a frame offset, panned -1 (left) .. 1 (right) at equal power.
    // With wrap, whatever runs past the end continues at the start: that is how a loop's
    // ringing notes carry over its seam.
    void AddMono(const std::vector<float>& mono, int offset, float gain, float pan, bool wrap = false);
    // Adds another buffer, repeated end to end over the whole of this one.
    void AddTiled(const StereoBuffer& other, float gain);
    void Scale(float gain);
    float Peak() const;
    // Raised-cosine fade to silence over the last frames, so a one-shot never ends on a step.
    void FadeOut(int frames);

    // Hands the samples over to a clip; the buffer is empty afterwards.
    engine::AudioClipPtr ToClip(const std::string& name);

  private:
    std::vector<float> samples;
};

} // namespace game::synth
