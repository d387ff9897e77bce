#pragma once
#include <string>
#include <vector>

#include "game/audio/Score.h"

namespace game::synth {

// Writes a piece section by section from a chord chart and melodies in a small text form, and
// plays the chords out in the patterns a band would: pads, strums, arpeggios, bass lines and
// drums, with the voicings led smoothly from chord to chord.
//
// Chords: bars separated by '|', one or two chords a bar ("C | Am | F G | G7"); a chord is a
// root (C, F#, Bb) with "", "m", "7", "maj7", "m7", "6", "sus2", "sus4", "add9" or "dim", and
// may name its bass ("C/E"). Melodies: notes separated by spaces, bars by '|', each note a
// pitch (C5, F#4, Bb5) or "r" for a rest, with ":beats" (a note without takes the last length).
class Arranger {
  public:
    enum class Comping { None, Strum, Offbeat, Stabs, Arpeggio, MusicBox };
    enum class BassLine { None, Whole, Halves, Bounce, Walk, Octaves };
    enum class Drums { None, Shaker, Light, Groove, Four, Swing };

    struct Section {
        const char* chords = "";
        const char* melody = "";  // the lead; bar for bar with the chords, or empty
        const char* counter = ""; // a second written line, or empty
        Instrument lead = Instrument::Mallet;
        Instrument second = Instrument::Bell; // plays the counter line and the guide tones
        int leadShift = 0;                    // semitones
        Comping comping = Comping::Strum;
        BassLine bass = BassLine::Bounce;
        Drums drums = Drums::Light;
        bool pad = true;
        bool guideTones = false; // the second voice holds a chord tone through each chord
        bool fill = false;       // a drum fill in the last bar, into the next section
        float energy = 1;        // scales the accompaniment
        float leadLevel = 1;
    };

    // `swing` 0..1 moves every off-beat eighth towards the third of a triplet.
    explicit Arranger(float bpm, float swing = 0);

    void Add(const Section& section);
    // The pass, notes in time order. Faults in the written parts (a bar that does not add up,
    // a chord it cannot read) are listed in `problems`.
    Score Finish(std::vector<std::string>* problems = nullptr);

  private:
    struct Chord {
        float beat = 0, length = 4; // within the piece
        std::vector<int> tones;     // pitch classes, root first
        int bass = 0;               // pitch class
    };
    struct Hit {
        float beat, length, velocity, gain;
    };

    std::int64_t FrameAt(float beat) const;
    void Note(Instrument instrument, float beat, float beats, float midi, float velocity, float gain,
              float pan, Bus bus);
    bool ParseChord(const std::string& text, Chord& chord);
    std::vector<Chord> ParseChords(const char* chart, float startBeat, int& bars);
    void Melody(const char* text, float startBeat, int bars, Instrument instrument, int shift, float gain,
                float pan, Bus bus, const char* what);
    // Chord tones in [low, high], as close as can be to `previous` (empty: centred in the range).
    static std::vector<int> Voicing(const Chord& chord, int count, int low, int high,
                                    const std::vector<int>& previous);
    const Chord& ChordAt(const std::vector<Chord>& chords, float beat) const;

    void Comp(const Section& s, const std::vector<Chord>& chords, float start, int bars);
    void Pad(const Section& s, const std::vector<Chord>& chords);
    void GuideTones(const Section& s, const std::vector<Chord>& chords);
    void Bass(const Section& s, const std::vector<Chord>& chords, float start, int bars);
    void DrumBar(const Section& s, float barStart, bool fill);

    float bpm;
    float swing;
    double framesPerBeat;
    float beat = 0; // where the next section starts
    int sectionCount = 0;
    std::vector<int> compVoicing, padVoicing;
    int guide = 0;
    Score score;
    std::vector<std::string> faults;
};

} // namespace game::synth
