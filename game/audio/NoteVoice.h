#pragma once
#include <cstddef>
#include <memory>

#include "game/audio/NoteEvent.h"

namespace game::synth {

class Noise;
struct DrumKit;

// One sounding note of a piece, made a block at a time, so a long piece never holds more than
// the notes that ring now.
class NoteVoice {
  public:
    virtual ~NoteVoice() = default;
    // Writes the next `frames` samples (silence past the note's end); false once it has ended.
    virtual bool Render(float* out, int frames) = 0;
    virtual std::size_t Bytes() const { return sizeof(*this); }

    // The voice for a note. Plucked strings take their excitation from `noise`; drum hits play
    // from `kit`, which must outlive the voice.
    static std::unique_ptr<NoteVoice> Make(const NoteEvent& note, Noise& noise, const DrumKit& kit);
};

} // namespace game::synth
