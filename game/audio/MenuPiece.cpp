#include "game/audio/MenuPiece.h"

#include "game/audio/Arranger.h"

namespace game::synth {

namespace {
using Section = Arranger::Section;
using Comping = Arranger::Comping;
using BassLine = Arranger::BassLine;
using Drums = Arranger::Drums;

constexpr const char* kVerseChords = "C | Am | F | G | C | Am | F | G";
// The tune the menus have always had, in two four-bar phrases; the second climbs higher.
constexpr const char* kVerse = "C5:1 E5 G5 E5:.5 G5 | A5:1.5 G5:.5 E5:1 C5 | F5:1 A5 C6:1.5 A5:.5 | "
                               "G5:2 F5:.5 E5 D5:1 | E5:.5 G5 C6:1 B5:.5 C6 G5:1 | A5:1 E5 A5:.5 B5 C6:1 | "
                               "A5:1 F5 A5 C6 | B5:1 A5:.5 G5 F5 E5 D5:1";
// The same phrases, landing on C instead of turning to go round again.
constexpr const char* kVerseHome =
    "C5:1 E5 G5 E5:.5 G5 | A5:1.5 G5:.5 E5:1 C5 | F5:1 A5 C6:1.5 A5:.5 | "
    "G5:2 F5:.5 E5 D5:1 | E5:.5 G5 C6:1 B5:.5 C6 G5:1 | A5:1 E5 A5:.5 B5 C6:1 | "
    "A5:1 C6 B5 D6 | C6:3 r:1";
constexpr const char* kChorusChords = "F | G | Em | Am | F | G | Am G | C";
constexpr const char* kChorus = "A5:1.5 G5:.5 F5:1 A5 | G5:2 D5:1 G5 | G5:1.5 F5:.5 E5:1 G5 | A5:3 r:1 | "
                                "C6:1.5 B5:.5 A5:1 F5 | D6:1.5 C6:.5 B5:1 G5 | C6:1 B5 A5 B5 | C6:2 r:2";
constexpr const char* kBridgeChords = "Am | F | Dm | G7";
constexpr const char* kBridge = "E5:2 A4:1 C5 | A4:2 F4:1 A4 | F5:2 D5:1 F5 | G5:1 F5 D5 B4";
} // namespace

Score MenuPiece::Pass(int pass, std::vector<std::string>* problems) {
    // Every other pass the bell sings the choruses, the bridge is strummed instead of picked
    // and the bell keeps a line of its own under the verse.
    const bool again = pass % 2 == 1;
    Arranger a(bpm);
    a.Add({.chords = "F | G",
           .comping = Comping::Strum,
           .bass = BassLine::Whole,
           .drums = Drums::Shaker,
           .fill = true,
           .energy = 0.8f});
    a.Add({.chords = kVerseChords, .melody = kVerse, .guideTones = again});
    a.Add({.chords = kChorusChords,
           .melody = kChorus,
           .lead = again ? Instrument::Bell : Instrument::Mallet,
           .leadShift = again ? -12 : 0,
           .fill = true});
    a.Add({.chords = kBridgeChords,
           .melody = kBridge,
           .lead = Instrument::Bell,
           .comping = again ? Comping::Strum : Comping::Arpeggio,
           .bass = BassLine::Whole,
           .drums = Drums::None,
           .fill = false,
           .energy = 0.75f});
    a.Add({.chords = kVerseChords, .melody = kVerseHome, .guideTones = !again, .fill = true});
    a.Add({.chords = kChorusChords,
           .melody = kChorus,
           .lead = again ? Instrument::Mallet : Instrument::Bell,
           .leadShift = again ? 0 : -12,
           .guideTones = true,
           .energy = 1.1f});
    return a.Finish(problems);
}

} // namespace game::synth
