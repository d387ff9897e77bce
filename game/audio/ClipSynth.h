#pragma once
#include "engine/audio/AudioClip.h"
#include "game/audio/Score.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Makes the game's sound effects and music from nothing but code: the game ships no audio
// files. Every clip is 44.1 kHz stereo, levelled against the others, and the same on every run.
// Effects and tool loops are rendered whole; the music is far too long for that, so its clips
// are streamed: they hold the recipe, and each voice synthesises its piece as it plays.
class ClipSynth {
  public:
    // The clips it can make, in a fixed order: effects, tool loops, then the music.
    static const std::vector<std::string>& Names();
    // The pieces of music, the menus' ("music") first.
    static const std::vector<std::string>& MusicNames();
    // Clips meant to repeat without a seam (the tool loops and the music).
    static bool IsLoop(std::string_view name);
    static bool IsMusic(std::string_view name);
    // A fresh rendering of the named clip (for music, a streamed clip), or nullptr (with a
    // warning) for an unknown name.
    static engine::AudioClipPtr Synthesize(std::string_view name);
    // One pass of a piece's score, for checking how it is written; empty for another name.
    static synth::Score MusicPass(std::string_view name, int pass,
                                  std::vector<std::string>* problems = nullptr);
};

} // namespace game
