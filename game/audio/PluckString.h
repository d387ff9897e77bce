#pragma once
#include <cstddef>
#include <vector>

namespace game::synth {

class Noise;

// A plucked string (a burst of noise circulating in a tuned, slightly lossy delay line). It is
// cheap, and it sounds like a real string rather than a beep.
class PluckString {
  public:
    // brightness 0..1 shapes the pluck: 0 a soft thumb, 1 a hard pick.
    PluckString(float hz, float decaySeconds60dB, float brightness, Noise& noise);

    // Writes the next count samples of the string.
    void Render(float* out, std::size_t count);

  private:
    std::vector<float> line;
    std::size_t index = 0;
    float loopGain;
    float allpassCoeff;
    float previous = 0.f;
    float allpassIn = 0.f, allpassOut = 0.f;
};

} // namespace game::synth
