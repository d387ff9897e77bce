#pragma once
#include <vector>

namespace game::synth {

// Short sounds the drum parts play from memory instead of synthesising every hit.
struct DrumKit {
    std::vector<float> kick, snap, shaker;
    static DrumKit Make();
};

} // namespace game::synth
