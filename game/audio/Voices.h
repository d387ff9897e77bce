#pragma once
#include <vector>

namespace game::synth {

class Noise;

// The instruments shared by the effects and the tune. Each renders one mono note, from its
// first sample to the end of its release.
class Voices {
  public:
    // Glassy struck bell: a few partials, the high ones dying first.
    static std::vector<float> Bell(float hz, float seconds, float brightness);
    // Soft mallet on a tuned bar (two-operator FM whose brightness falls right after the hit).
    static std::vector<float> Mallet(float hz, float gateSeconds, float velocity);
    // Rising blip of a small air bubble, the building block of foam and water.
    static std::vector<float> Bubble(float hz, float seconds60dB, float rise);
    // Warm brass: three detuned saws through a filter that opens with the attack.
    static std::vector<float> Brass(float hz, float gateSeconds, float velocity);
    // Plucked string that is damped when the gate ends.
    static std::vector<float> Pluck(float hz, float gateSeconds, float brightness, Noise& noise);
    // Round bass: a sine with two soft harmonics so small speakers still carry the line.
    static std::vector<float> Bass(float hz, float gateSeconds, float velocity);
};

} // namespace game::synth
