/*
 * Copies a stored sound out block by block, scaled by velocity.
 */
#include "game/audio/HitVoice.h"

#include <algorithm>

namespace game::synth {

bool HitVoice::Render(float* out, int frames) {
    int n = std::min(frames, int(sound.size()) - position);
    for (int i = 0; i < n; ++i)
        out[i] = velocity * sound[std::size_t(position + i)];
    std::fill(out + std::max(n, 0), out + frames, 0.f);
    position += std::max(n, 0);
    // The block holding the last sample already returns false.
    return position < int(sound.size());
}

} // namespace game::synth
