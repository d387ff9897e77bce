#pragma once
#include <array>

#include "game/audio/Envelope.h"
#include "game/audio/Oscillator.h"
#include "game/audio/Svf.h"
#include "game/audio/TimedVoice.h"

namespace game::synth {

// Warm brass: three detuned saws through a filter that opens with the attack.
class BrassVoice : public TimedVoice {
  public:
    BrassVoice(float hz, float gate, float velocity);
    bool Render(float* out, int frames) override;

  private:
    static constexpr float kRelease = 0.25f;
    Envelope amp, bite;
    std::array<Oscillator, 3> saws;
    Svf filter;
    float hz, velocity;
    int position = 0;
};

} // namespace game::synth
