#pragma once
#include "game/audio/Envelope.h"
#include "game/audio/Oscillator.h"
#include "game/audio/TimedVoice.h"

namespace game::synth {

// Round bass: a sine with two soft harmonics so small speakers still carry the line.
class BassVoice : public TimedVoice {
  public:
    BassVoice(float hz, float gate, float velocity);
    bool Render(float* out, int frames) override;

  private:
    static constexpr float kRelease = 0.08f;
    Envelope amp;
    Oscillator f1, f2, f3;
    float velocity;
};

} // namespace game::synth
