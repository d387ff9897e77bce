#pragma once
#include <vector>

#include "game/audio/NoteVoice.h"

namespace game::synth {

// A drum hit played from the kit.
class HitVoice : public NoteVoice {
  public:
    HitVoice(const std::vector<float>& sound, float velocity) : sound(sound), velocity(velocity) {}
    bool Render(float* out, int frames) override;

  private:
    const std::vector<float>& sound;
    float velocity;
    int position = 0;
};

} // namespace game::synth
