#pragma once
#include <vector>

namespace game::synth {

// Second-order filter (transposed direct form II) with the usual audio-cookbook designs.
class Biquad {
  public:
    static Biquad LowPass(float hz, float q = 0.7071f);
    static Biquad HighPass(float hz, float q = 0.7071f);
    // Unity gain at the centre frequency.
    static Biquad BandPass(float hz, float q);
    static Biquad HighShelf(float hz, float gainDb);
    static Biquad Peaking(float hz, float q, float gainDb);

    float Process(float x) {
        float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
    void Process(std::vector<float>& samples);
    // Filters a buffer that repeats: the filter first hears the buffer's own end, so the
    // output continues across the wrap as it does while the loop plays.
    void ProcessLooped(std::vector<float>& samples);
    void Reset() { z1 = z2 = 0.f; }

  private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    float b0, b1, b2, a1, a2;
    float z1 = 0.f, z2 = 0.f;
};

} // namespace game::synth
