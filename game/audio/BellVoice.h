#pragma once
#include <array>

#include "game/audio/TimedVoice.h"

namespace game::synth {

// Glassy struck bell: five decaying partials from two-term recurrences, the high ones dying first.
class BellVoice : public TimedVoice {
  public:
    BellVoice(float hz, float seconds, float brightness);
    bool Render(float* out, int frames) override;

  private:
    std::array<float, 5> c1{}, c2{}, y1{}, y2{};
    int position = 0, ramp;
};

} // namespace game::synth
