/*
 * Holds the chord charts and tunes of one piece and queues them on an Arranger, whose Finish
 * returns the score. The sections play in the order they are added: 2, 8, 8, 8, 4 and 8 bars,
 * which makes 152 beats, or 95 s at 96 beats a minute. The pass number changes instruments and
 * texture but not the bars.
 */
#include "game/audio/CupcakePiece.h"

#include "game/audio/Arranger.h"

namespace game::synth {

namespace {
using Comping = Arranger::Comping;
using BassLine = Arranger::BassLine;
using Drums = Arranger::Drums;

constexpr float kSwing = 0.6f;
constexpr const char* kVerseChords = "F | Dm | Gm7 | C7 | F | D7 | Gm C7 | F";
// A note without a length repeats the one before, and each bar must come to 4 beats: the first is
// .5 + .5 + .5 + 1.5 + 1.
constexpr const char* kVerse = "C5:.5 F5 A5 C6:1.5 A5:1 | Bb5:.5 A5 F5:1 D5:2 | D5:.5 G5 Bb5 D6:1.5 C6:1 | "
                               "Bb5:.5 A5 G5:1 E5:2 | C5:.5 F5 A5 C6:1.5 D6:1 | C6:.5 A5 F#5:1 D5 A5 | "
                               "G5:.5 Bb5 D6:1 C6:.5 Bb5 G5:1 | F5:2 r";
// The first six bars match the plain verse in chords and tune, so edit both together; the last two
// stay on Gm7 and C7 instead of closing on F.
constexpr const char* kVerseTurnChords = "F | Dm | Gm7 | C7 | F | D7 | Gm7 | C7";
constexpr const char* kVerseTurn =
    "C5:.5 F5 A5 C6:1.5 A5:1 | Bb5:.5 A5 F5:1 D5:2 | D5:.5 G5 Bb5 D6:1.5 C6:1 | "
    "Bb5:.5 A5 G5:1 E5:2 | C5:.5 F5 A5 C6:1.5 D6:1 | C6:.5 A5 F#5:1 D5 A5 | "
    "Bb5:1 A5 G5 D5 | E5:1 G5 C6:2";
constexpr const char* kChorusChords = "Bb | C | Am | Dm | Gm | C | F | C7";
constexpr const char* kChorus = "D6:1 C6:.5 Bb5 F5:2 | E5:.5 G5 C6:1 Bb5 G5 | C6:1 A5:.5 E5 A5:2 | "
                                "F5:.5 A5 D6:1 C6 A5 | Bb5:1 G5:.5 D5 G5:2 | E5:.5 G5 Bb5:1 C6:2 | "
                                "A5:1 F5:.5 A5 C6:2 | Bb5:.5 A5 G5 E5 C5:2";
constexpr const char* kBridgeChords = "Dm | Bb | Gm | C7";
constexpr const char* kBridge = "D5:1 F5 A5:2 | Bb5:1 A5 F5:2 | G5:1 Bb5 D6:2 | C6:1 Bb5 G5 E5";
} // namespace

Score CupcakePiece::Pass(int pass, std::vector<std::string>* problems) {
    // Every other pass the bell takes the verse an octave down over held mallet tones, and
    // the bridge is picked on the harp instead of the music box.
    const bool again = pass % 2 == 1;
    Arranger a(bpm, kSwing);
    // No melody, so no lead; C7 leads into the verse's F. Fields must be named in the order
    // Section declares them.
    a.Add({.chords = "Gm7 | C7",
           .comping = Comping::MusicBox,
           .bass = BassLine::Whole,
           .drums = Drums::None,
           .fill = false,
           .energy = 0.9f});
    // There is no counter line, so second sounds only when guideTones is on. Down 12 semitones,
    // the opening C5 becomes C4.
    a.Add({.chords = kVerseChords,
           .melody = kVerse,
           .lead = again ? Instrument::Bell : Instrument::Mallet,
           .second = Instrument::Mallet,
           .leadShift = again ? -12 : 0,
           .comping = Comping::MusicBox,
           .bass = BassLine::Walk,
           .drums = Drums::Swing,
           .guideTones = again});
    a.Add({.chords = kChorusChords,
           .melody = kChorus,
           .comping = Comping::MusicBox,
           .bass = BassLine::Walk,
           .drums = Drums::Swing,
           .fill = true});
    // Guide tones are on here in even passes and in the first verse in odd ones, so one of the two
    // verses has them each time.
    a.Add({.chords = kVerseTurnChords,
           .melody = kVerseTurn,
           .comping = Comping::MusicBox,
           .bass = BassLine::Walk,
           .drums = Drums::Swing,
           .guideTones = !again});
    a.Add({.chords = kBridgeChords,
           .melody = kBridge,
           .lead = Instrument::Bell,
           .comping = again ? Comping::Arpeggio : Comping::MusicBox,
           .bass = BassLine::Halves,
           .drums = Drums::Shaker,
           .fill = true,
           .energy = 0.85f});
    // Leaves fill off: what follows is the next pass's intro, which has no drums.
    a.Add({.chords = kChorusChords,
           .melody = kChorus,
           .comping = Comping::MusicBox,
           .bass = BassLine::Walk,
           .drums = Drums::Swing,
           .guideTones = true,
           .energy = 1.1f});
    return a.Finish(problems);
}

} // namespace game::synth
