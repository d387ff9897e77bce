/*
 * Sounds a note by summing two 32-bit phase counters, one tuned 0.3% sharp and one 0.3% flat, then
 * smoothing the sum and scaling it by envelope and velocity.
 */
#include "game/audio/PadVoice.h"

#include <cmath>

namespace game::synth {

PadVoice::PadVoice(float hz, float gate, float velocity)
    : TimedVoice(gate + kRelease), env(0.25f, 1.f, 1.f, kRelease), velocity(velocity),
      stepA(std::uint32_t(double(hz * kDetune) / sampleRate * 4294967296.0)),
      stepB(std::uint32_t(double(hz / kDetune) / sampleRate * 4294967296.0)) {
    env.Start(gate);
}

bool PadVoice::Render(float* out, int frames) {
    int n = Take(out, frames);
    const float scale = 1.f / 2147483648.f;
    for (int i = 0; i < n; ++i) {
        // Folding the signed phase makes a triangle: 0 gives -1, 0x80000000 gives 1. Unsigned
        // overflow is the wrap to the next cycle.
        float a = std::fabs(float(std::int32_t(phaseA)) * scale) * 2.f - 1.f;
        float b = std::fabs(float(std::int32_t(phaseB)) * scale) * 2.f - 1.f;
        phaseA += stepA;
        phaseB += stepB;
        state = 0.8f * state + 0.2f * 0.5f * (a + b);
        out[i] = velocity * env.Next() * state;
    }
    return Alive();
}

} // namespace game::synth
