#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioStream.h"
#include "game/audio/DrumKit.h"
#include "game/audio/Noise.h"
#include "game/audio/NoteVoice.h"
#include "game/audio/Reverb.h"
#include "game/audio/Score.h"
#include "game/audio/StereoBuffer.h"

namespace game::synth {

// Plays a piece as it is heard: pass after pass of its score, each note synthesised while it
// sounds, through a room, with the lead's echoes, levelled and gently limited. It works in
// blocks of its own size, so what comes out does not depend on how much is read at a time,
// and it holds only the notes that ring now.
class ScoreStream : public engine::AudioStream {
  public:
    // One pass of the piece; faults in its writing go to `problems` when it is given.
    using PassFunction = Score (*)(int pass, std::vector<std::string>* problems);
    static constexpr int kBlock = 256;

    // `gain` levels the piece against the others.
    ScoreStream(PassFunction pass, float gain);

    void Read(float* out, int frames) override;
    std::size_t ResidentBytes() const override { return bytes.load(std::memory_order_relaxed); }

  private:
    struct Sounding {
        std::unique_ptr<NoteVoice> voice;
        int offset; // where in the current block it begins
        float left, right;
        Bus bus;
    };
    void NextPass();
    void StartNotes(std::int64_t blockEnd);
    void RenderBlock();

    PassFunction passFunction;
    float gain;
    bool started = false;
    Noise noise{907};
    DrumKit kit;
    Score score;
    int pass = -1;
    std::int64_t passStart = 0, position = 0;
    std::size_t nextNote = 0;
    std::vector<Sounding> sounding;

    StereoBuffer room{kBlock}, dry{kBlock};
    std::vector<float> lead, note;
    Reverb reverb{0.55f, 0.45f};
    // The lead's echoes: a dotted eighth to the right and a dotted quarter to the left.
    std::vector<float> echo;
    std::size_t echoAt = 0;
    int echoShort = 1, echoLong = 1;

    std::vector<float> block;
    int blockRead = kBlock;
    std::atomic<std::size_t> bytes{0};
};

} // namespace game::synth
