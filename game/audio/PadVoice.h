#pragma once
#include <cstdint>

#include "game/audio/Envelope.h"
#include "game/audio/TimedVoice.h"

namespace game::synth {

// Two slightly detuned triangles through a gentle one-pole lowpass: soft and cheap.
class PadVoice : public TimedVoice {
  public:
    PadVoice(float hz, float gate, float velocity);
    bool Render(float* out, int frames) override;

  private:
    static constexpr float kRelease = 0.4f;
    static constexpr float kDetune = 1.003f;
    Envelope env;
    float velocity;
    std::uint32_t stepA, stepB, phaseA = 0, phaseB = 0x80000000u;
    float state = 0.f;
};

} // namespace game::synth
