/*
 * Builds a score from three pairs of chords and tune, spread over six sections added to one
 * Arranger in playing order. They run 4, 8, 8, 8, 4 and 8 bars, 160 beats whatever the pass. Odd
 * passes differ in the first verse and the breakdown; the intro, the choruses and the second verse
 * stay the same.
 */
#include "game/audio/DressUpPiece.h"

#include "game/audio/Arranger.h"

namespace game::synth {

namespace {
using Comping = Arranger::Comping;
using BassLine = Arranger::BassLine;
using Drums = Arranger::Drums;

// G/B puts B under the G chord, so the bass notes step down C, B, A over the first three bars.
constexpr const char* kVerseChords = "C | G/B | Am | F | C | G | F | G";
constexpr const char* kVerse = "G5:.5 G5 E5 G5:1 C6:1.5 | B5:.5 A5 G5:1 D5:2 | E5:.5 E5 A5 B5:1 C6:1.5 | "
                               "A5:1 G5:.5 F5 E5:2 | G5:.5 G5 E5 G5:1 C6:1.5 | D6:.5 C6 B5:1 G5:2 | "
                               "A5:.5 A5 C6 A5:1 G5:1.5 | F5:1 E5 D5:2";
// A chord held for two bars is written twice, since chart and tune must match bar for bar.
constexpr const char* kChorusChords = "F | G | Em | Am | F | G | C | C";
constexpr const char* kChorus =
    "C6:1.5 A5:.5 C6:1 D6 | B5:1.5 G5:.5 B5:1 D6 | E6:1 D6:.5 B5 G5:1 E5 | "
    "A5:2.5 r:1.5 | F5:.5 A5 C6:1 D6 C6 | B5:.5 C6 D6:1 B5 G5 | C6:1 E6 D6 C6 | C6:2 r";
constexpr const char* kBreakChords = "Am | F | Dm | G";
constexpr const char* kBreak = "E5:1 C5 A4:2 | F5:1 C5 A4:2 | D5:1 F5 A5:2 | G5:1 F5 D5 B4";
} // namespace

Score DressUpPiece::Pass(int pass, std::vector<std::string>* problems) {
    // Every other pass the plucked string doubles the first verse an octave down with the
    // brass holding chord tones, and the breakdown is strummed.
    const bool again = pass % 2 == 1;
    Arranger a(bpm);
    a.Add({.chords = "C | G/B | Am | F",
           .comping = Comping::Offbeat,
           .bass = BassLine::Octaves,
           .drums = Drums::Four,
           .pad = false,
           .fill = true,
           .energy = 0.85f});
    // In even passes brass leads and second has nothing to play; in odd ones the string leads,
    // starting on G4 instead of G5.
    a.Add({.chords = kVerseChords,
           .melody = kVerse,
           .lead = again ? Instrument::Pluck : Instrument::Brass,
           .second = Instrument::Brass,
           .leadShift = again ? -12 : 0,
           .comping = Comping::Offbeat,
           .bass = BassLine::Octaves,
           .drums = Drums::Four,
           .pad = false,
           .guideTones = again});
    // pad is left at its default, true, so the chorus gains the pad that the verses turn off.
    a.Add({.chords = kChorusChords,
           .melody = kChorus,
           .lead = Instrument::Brass,
           .comping = Comping::Strum,
           .bass = BassLine::Octaves,
           .drums = Drums::Four,
           .fill = true,
           .energy = 1.1f});
    a.Add({.chords = kVerseChords,
           .melody = kVerse,
           .lead = Instrument::Brass,
           .second = Instrument::Bell,
           .comping = Comping::Offbeat,
           .bass = BassLine::Octaves,
           .drums = Drums::Four,
           .pad = false,
           .guideTones = true});
    // Even passes have no comping, which leaves pad, bass and shaker under the tune.
    a.Add({.chords = kBreakChords,
           .melody = kBreak,
           .lead = Instrument::Pluck,
           .comping = again ? Comping::Strum : Comping::None,
           .bass = BassLine::Whole,
           .drums = Drums::Shaker,
           .fill = true,
           .energy = 0.8f});
    // The earlier chorus with bell guide tones added and the highest energy of the piece, which
    // scales the accompaniment; the lead has its own leadLevel.
    a.Add({.chords = kChorusChords,
           .melody = kChorus,
           .lead = Instrument::Brass,
           .second = Instrument::Bell,
           .comping = Comping::Strum,
           .bass = BassLine::Octaves,
           .drums = Drums::Four,
           .guideTones = true,
           .energy = 1.15f});
    return a.Finish(problems);
}

} // namespace game::synth
