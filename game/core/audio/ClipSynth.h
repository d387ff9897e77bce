#pragma once
#include "engine/audio/AudioClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Makes the game's sound effects and music from nothing but code: the game ships no audio
// files. Every clip is 44.1 kHz stereo, levelled against the others, and the same on every run.
class ClipSynth {
  public:
    // The clips it can make, in a fixed order.
    static const std::vector<std::string>& Names();
    // Clips meant to repeat without a seam (the tool loops and the music).
    static bool IsLoop(std::string_view name);
    // A fresh rendering of the named clip, or nullptr (with a warning) for an unknown name.
    static engine::AudioClipPtr Synthesize(std::string_view name);
};

} // namespace game
