#pragma once
#include "game/audio/Envelope.h"
#include "game/audio/Oscillator.h"
#include "game/audio/TimedVoice.h"

namespace game::synth {

// Soft mallet on a tuned bar: two-operator FM whose brightness falls right after the hit.
class MalletVoice : public TimedVoice {
  public:
    MalletVoice(float hz, float gate, float velocity);
    bool Render(float* out, int frames) override;

  private:
    static constexpr float kRelease = 0.15f;
    Envelope amp;
    Oscillator carrier, body, knock;
    float velocity, bodyIndex, knockIndex, bodyFade, knockFade;
    int knockLeft;
};

} // namespace game::synth
