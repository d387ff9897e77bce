#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace game::synth {

class StereoBuffer;

// A small room: four damped combs feed two allpasses a side, the right side's a little longer
// than the left's for width. It runs at half the sample rate: a damped tail has nothing up
// there worth the cost, and the whole tune goes through it at start-up.
class Reverb {
  public:
    // roomSize 0..1 sets the length of the tail, damping 0..1 how dark it becomes.
    Reverb(float roomSize, float damping);

    // Adds the reverb of the buffer to itself; the buffer must hold room for the tail.
    void Apply(StereoBuffer& buffer, float wet);
    // For loops: the room first hears the loop's last seconds, so the tail of the end rings on
    // over the start exactly as it does while the loop repeats.
    void ApplyLooped(StereoBuffer& buffer, float wet);

  private:
    struct Comb {
        std::vector<float> line;
        std::size_t index = 0;
        float store = 0.f;
        // Adds count outputs to out.
        void Run(const float* in, float* out, int count, float feedback, float damping);
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t index = 0;
        void Run(float* io, int count);
    };
    // Runs frame pairs [begin, end) through the room; adds the result only when wet > 0.
    void Run(StereoBuffer& buffer, int begin, int end, float wet);

    float feedback;
    float damping;
    std::array<Comb, 4> combs;
    std::array<Allpass, 2> allpassLeft, allpassRight;
    float lastLeft = 0.f, lastRight = 0.f;
    float previousIn = 0.f;
};

} // namespace game::synth
