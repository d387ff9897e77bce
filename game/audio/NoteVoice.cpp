/*
 * Chooses the voice class for a note's instrument and converts its pitch and strength to what that
 * voice takes.
 */
#include "game/audio/NoteVoice.h"

#include <algorithm>

#include "game/audio/BassVoice.h"
#include "game/audio/BellVoice.h"
#include "game/audio/BrassVoice.h"
#include "game/audio/DrumKit.h"
#include "game/audio/HitVoice.h"
#include "game/audio/MalletVoice.h"
#include "game/audio/PadVoice.h"
#include "game/audio/PluckVoice.h"

namespace game::synth {

std::unique_ptr<NoteVoice> NoteVoice::Make(const NoteEvent& note, Noise& noise, const DrumKit& kit) {
    float hz = MidiToHz(note.midi);
    // Keeps the held time at 10 ms or more, even for a zero or negative gate.
    float gate = std::max(note.gate, 0.01f);
    float v = note.velocity;
    switch (note.instrument) {
    case Instrument::Mallet:
        return std::make_unique<MalletVoice>(hz, gate, v);
    case Instrument::Bell:
        // The bell is held 1.2 s longer than written, and its strength runs from 0.4 to 1.0 for
        // velocities of 0 to 1.
        return std::make_unique<BellVoice>(hz, gate + 1.2f, 0.4f + 0.6f * v);
    case Instrument::Pluck:
        // The shared generator goes only to plucked notes, so the order in which they are made
        // affects their sound.
        return std::make_unique<PluckVoice>(hz, gate, 0.2f + 0.3f * v, noise);
    case Instrument::Pad:
        return std::make_unique<PadVoice>(hz, gate, v);
    case Instrument::Bass:
        return std::make_unique<BassVoice>(hz, gate, v);
    case Instrument::Brass:
        return std::make_unique<BrassVoice>(hz, gate, v);
    case Instrument::Kick:
        // The voice keeps a reference to the kit's samples, not a copy.
        return std::make_unique<HitVoice>(kit.kick, v);
    case Instrument::Snap:
        return std::make_unique<HitVoice>(kit.snap, v);
    case Instrument::Shaker:
        return std::make_unique<HitVoice>(kit.shaker, v);
    }
    // Reached only by a value outside the listed instruments.
    return nullptr;
}

} // namespace game::synth
