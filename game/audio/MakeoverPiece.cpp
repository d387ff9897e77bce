/*
 * Builds one pass of the piece by handing six sections to an Arranger in playing order and
 * returning its finished score. Chords and tunes are text constants, and the two choruses share
 * theirs. The parity of the pass number picks between two arrangements, so consecutive passes
 * differ while the form stays the same.
 */
#include "game/audio/MakeoverPiece.h"

#include "game/audio/Arranger.h"

namespace game::synth {

namespace {
using Comping = Arranger::Comping;
using BassLine = Arranger::BassLine;
using Drums = Arranger::Drums;

// Bars are split by |, and a bar may hold two chords, as in "Am D". The eight bars must line up
// with those of both verse tunes.
constexpr const char* kVerseChords = "G | Em | C | D | G | Em | Am D | G";
// A length after the colon carries on to the following notes until another is given, and each bar
// adds up to 4 beats: the first is .5 + .5 + 1 + .5 + .5 + 1.
constexpr const char* kVerse = "B4:.5 D5 G5:1 F#5:.5 G5 D5:1 | E5:.5 G5 B5:1.5 A5:.5 G5:1 | "
                               "E5:.5 G5 C6:1 B5:.5 A5 G5:1 | F#5:1.5 E5:.5 D5:2 | "
                               "B4:.5 D5 G5:1 A5:.5 B5 D6:1 | C6:.5 B5 A5:1 G5 E5 | C5:1 E5 D5 F#5 | G5:2 r";
// Only the last two bars differ from the first verse: the run comes down from C6, and the final G5
// is held for 3 beats instead of 2.
constexpr const char* kVerseTurn =
    "B4:.5 D5 G5:1 F#5:.5 G5 D5:1 | E5:.5 G5 B5:1.5 A5:.5 G5:1 | "
    "E5:.5 G5 C6:1 B5:.5 A5 G5:1 | F#5:1.5 E5:.5 D5:2 | "
    "B4:.5 D5 G5:1 A5:.5 B5 D6:1 | C6:.5 B5 A5:1 G5 E5 | C6:1 B5 A5 F#5 | G5:3 r:1";
constexpr const char* kChorusChords = "C | D | Bm | Em | C | D | G/B C | D";
constexpr const char* kChorus =
    "E5:1.5 G5:.5 E5:1 C5 | F#5:1.5 A5:.5 F#5:1 D5 | D5:.5 F#5 B5:1 A5:.5 F#5 D5:1 | "
    "E5:2 G5 | C6:1 B5:.5 A5 G5:1 E5 | A5:1 G5:.5 F#5 D5:2 | G5:1 B5 C6 E6 | D6:2 r";
constexpr const char* kBridgeChords = "Em | C | Am | D";
constexpr const char* kBridge = "B4:2 E5 | C5:2 G4 | A4:1 C5 E5:2 | D5:2 F#5";
} // namespace

Score MakeoverPiece::Pass(int pass, std::vector<std::string>* problems) {
    // Every other pass the mallet answers the first verse with held chord tones, the bridge is
    // strummed and the last chorus drops to the lower octave with the bell.
    const bool again = pass % 2 == 1;
    Arranger a(bpm);
    // The sections have 2, 8, 8, 8, 4 and 8 bars. That makes 38 bars or 152 beats, about 88 s at
    // 104 beats a minute, so adding or dropping bars changes the length of the pass.
    a.Add({.chords = "C | D",
           .comping = Comping::Stabs,
           .bass = BassLine::Walk,
           .drums = Drums::Groove,
           .pad = false,
           .fill = true});
    a.Add({.chords = kVerseChords,
           .melody = kVerse,
           .lead = Instrument::Pluck,
           .second = Instrument::Mallet,
           .comping = Comping::Stabs,
           .bass = BassLine::Walk,
           .drums = Drums::Groove,
           .pad = false,
           .guideTones = again});
    a.Add({.chords = kChorusChords,
           .melody = kChorus,
           .lead = Instrument::Mallet,
           .comping = Comping::Strum,
           .bass = BassLine::Bounce,
           .drums = Drums::Groove,
           .fill = true});
    // The guide tones are switched opposite to the first verse, so in any pass just one of the two
    // verses has them.
    a.Add({.chords = kVerseChords,
           .melody = kVerseTurn,
           .lead = Instrument::Pluck,
           .second = Instrument::Mallet,
           .comping = Comping::Stabs,
           .bass = BassLine::Walk,
           .drums = Drums::Groove,
           .pad = false,
           .guideTones = !again});
    a.Add({.chords = kBridgeChords,
           .melody = kBridge,
           .lead = Instrument::Mallet,
           .comping = again ? Comping::Strum : Comping::Arpeggio,
           .bass = BassLine::Whole,
           .drums = Drums::Shaker,
           .fill = true,
           .energy = 0.8f});
    // The shift is in semitones, so -12 turns the opening E5 into E4.
    a.Add({.chords = kChorusChords,
           .melody = kChorus,
           .lead = again ? Instrument::Bell : Instrument::Mallet,
           .leadShift = again ? -12 : 0,
           .comping = Comping::Strum,
           .bass = BassLine::Bounce,
           .drums = Drums::Groove,
           .guideTones = true,
           .energy = 1.1f});
    return a.Finish(problems);
}

} // namespace game::synth
