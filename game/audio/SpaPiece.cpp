/*
 * Writes one pass of a piece as four sections, handed in playing order to an Arranger that turns
 * the text into a score. Between passes only the first verse's instrument and register and the use
 * of guide tones change, chosen by whether the pass number is odd.
 */
#include "game/audio/SpaPiece.h"

#include "game/audio/Arranger.h"

namespace game::synth {

namespace {
using Comping = Arranger::Comping;
using BassLine = Arranger::BassLine;
using Drums = Arranger::Drums;

// Bars are split by |, and each melody has as many as its chords, eight here. Two chords can share
// a bar, as Gm C does in the closing verse.
constexpr const char* kVerseChords = "F | C/E | Dm | Am | Bb | F/A | Gm | C";
constexpr const char* kVerse = "A4:2 C5:1 F5 | E5:3 C5:1 | D5:1.5 E5:.5 F5:1 A5 | E5:4 | "
                               "D5:1.5 F5:.5 Bb5:1 A5 | A5:2 G5:1 F5 | G5:1.5 F5:.5 D5:1 Bb4 | C5:4";
// Opens like the first verse, but ends on F where that one stops on C, so the pass closes at home.
constexpr const char* kVerseHomeChords = "F | C/E | Dm | Am | Bb | F/A | Gm C | F";
constexpr const char* kVerseHome = "A4:2 C5:1 F5 | E5:3 C5:1 | D5:1.5 E5:.5 F5:1 A5 | E5:4 | "
                                   "D5:1.5 F5:.5 Bb5:1 A5 | A5:2 G5:1 F5 | G5:1.5 A5:.5 Bb5:1 E5 | F5:4";
constexpr const char* kMinorChords = "Dm | Bb | F | C | Dm | Bb | Gm | C";
constexpr const char* kMinor = "F5:1 A5 D6:2 | D6:1 C6 Bb5:2 | A5:1 C6 F5:2 | G5:3 r:1 | "
                               "F5:1 A5 D6:1.5 C6:.5 | Bb5:1 A5 G5:2 | Bb5:1 A5 G5 F5 | E5:2 G5";
constexpr const char* kBridgeChords = "Bb | F | Bb | C";
// A note without a length repeats the one before: D5:2 F5 is 2 + 2, which fills the bar's four
// beats.
constexpr const char* kBridge = "D5:4 | C5:4 | D5:2 F5 | E5:4";
} // namespace

Score SpaPiece::Pass(int pass, std::vector<std::string>* problems) {
    // Every other pass the bell takes the first verse an octave down, and the minor section
    // keeps its held line above.
    const bool again = pass % 2 == 1;
    Arranger a(bpm);
    a.Add({.chords = kVerseChords,
           .melody = kVerse,
           .lead = again ? Instrument::Bell : Instrument::Mallet,
           .leadShift = again ? -12 : 0,
           .comping = Comping::Arpeggio,
           .bass = BassLine::Whole,
           .drums = Drums::None,
           .energy = 0.9f});
    a.Add({.chords = kMinorChords,
           .melody = kMinor,
           .comping = Comping::Arpeggio,
           .bass = BassLine::Halves,
           .drums = Drums::Shaker,
           .guideTones = again});
    a.Add({.chords = kBridgeChords,
           .melody = kBridge,
           .lead = Instrument::Bell,
           .comping = Comping::None,
           .bass = BassLine::Whole,
           .drums = Drums::None,
           .guideTones = !again,
           .energy = 0.85f});
    a.Add({.chords = kVerseHomeChords,
           .melody = kVerseHome,
           .comping = Comping::Arpeggio,
           .bass = BassLine::Halves,
           .drums = Drums::Shaker,
           .guideTones = true});
    return a.Finish(problems);
}

} // namespace game::synth
