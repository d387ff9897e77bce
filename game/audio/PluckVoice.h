/*
 * Couples a string with the counters that shape its start and its end.
 */
#pragma once
#include "game/audio/PluckString.h"
#include "game/audio/TimedVoice.h"

namespace game::synth {

class Noise;

// Plucked string, damped when the gate ends.
class PluckVoice : public TimedVoice {
  public:
    PluckVoice(float hz, float gate, float brightness, Noise& noise);
    bool Render(float* out, int frames) override;
    // The string's line is on the heap, outside sizeof, so a flat amount is added for it.
    std::size_t Bytes() const override { return sizeof(*this) + 4096; }

  private:
    static constexpr float kRelease = 0.06f;
    PluckString string;
    int gateFrames;
    float dampFactor, damp = 1.f;
    int position = 0, ramp;
};

} // namespace game::synth
