/*
 * Turns sections of chord charts, melody text and style choices into one list of timed notes.
 * Add() parses the chords first, since the accompanying parts look up their harmony there; each
 * part then writes through Note(), which turns beats into swung frames, and `beat` moves on to
 * where the next section starts. The comping and pad voicings and the guide tone carry over
 * between sections, so sections must be added in playing order. Unreadable text is recorded in
 * `faults` and replaced or skipped rather than stopping the work. Finish() comes once, at the end,
 * because it moves the score out.
 */
#include "game/audio/Arranger.h"

#include "game/audio/SynthConstants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace game::synth {

namespace {

constexpr int kBeatsPerBar = 4;

// An empty part in the middle is kept but a trailing separator adds none: "C||G" gives three
// parts, "C|G|" two, and an empty text none.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// A letter with an optional sharp or flat; false when the text does not start with one.
bool PitchClass(const std::string& text, std::size_t& at, int& pc) {
    // Semitones above C, so A is 9 and C is 0.
    static const int letters[7] = {9, 11, 0, 2, 4, 5, 7}; // A..G
    if (at >= text.size() || text[at] < 'A' || text[at] > 'G') return false;
    pc = letters[text[at] - 'A'];
    ++at;
    if (at < text.size() && text[at] == '#') {
        ++pc;
        ++at;
    } else if (at < text.size() && text[at] == 'b') {
        --pc;
        ++at;
    }
    // Brings a flat or sharp at the edge back into 0..11: Cb goes from -1 to 11, B# from 12 to 0.
    pc = (pc + 12) % 12;
    return true;
}

} // namespace

// Swing is held to 0..1, which keeps the warped middle of a beat between a half and two thirds.
Arranger::Arranger(float b, float s)
    : bpm(b), swing(std::clamp(s, 0.f, 1.f)), framesPerBeat(60.0 / double(b) * sampleRate) {
    score.framesPerBeat = framesPerBeat;
}

// Rounds from the absolute position, so rounding errors do not add up over a long piece. At full
// swing `mid` is 2/3: beat 1.5 sounds at 1.667 and beat 1.25 at 1.333, while whole beats stay put.
std::int64_t Arranger::FrameAt(float at) const {
    // Within each beat the first eighth stretches and the second shrinks by the swing.
    double whole = std::floor(double(at));
    double f = double(at) - whole;
    double mid = 0.5 + double(swing) / 6.0;
    double warped = f < 0.5 ? f / 0.5 * mid : mid + (f - 0.5) / 0.5 * (1.0 - mid);
    return std::llround((whole + warped) * framesPerBeat);
}

void Arranger::Note(Instrument instrument, float at, float beats, float midi, float velocity, float gain,
                    float pan, Bus bus) {
    NoteEvent e;
    e.frame = FrameAt(at);
    // The gate is the distance between two warped positions, so a note follows the swing at both
    // ends. At full swing an eighth on the beat lasts 2/3 of a beat and the one after it 1/3.
    e.gate = float(double(FrameAt(at + beats) - e.frame) / sampleRate);
    e.midi = midi;
    e.velocity = velocity;
    e.gain = gain;
    e.pan = pan;
    e.instrument = instrument;
    e.bus = bus;
    score.events.push_back(e);
}

// Reads a root, a quality up to the slash and an optional bass. "Am7/G" gives the tones 9, 0, 4, 7
// and the bass 7. On false the chord may be half filled, so the caller has to set both tones and
// bass.
bool Arranger::ParseChord(const std::string& text, Chord& chord) {
    std::size_t at = 0;
    int root = 0;
    if (!PitchClass(text, at, root)) return false;
    std::size_t slash = text.find('/', at);
    std::string quality = text.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
    struct Quality {
        const char* name;
        std::vector<int> intervals;
    };
    // The order inside a list matters: Bass() takes the second entry as its third and the third
    // entry as its fifth. That is why the ninth of "add9" stands last.
    static const std::vector<Quality> qualities = {
        {"", {0, 4, 7}},        {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},  {"6", {0, 4, 7, 9}}, {"sus2", {0, 2, 7}},  {"sus4", {0, 5, 7}},
        {"add9", {0, 4, 7, 2}}, {"dim", {0, 3, 6}},
    };
    const Quality* found = nullptr;
    for (const Quality& q : qualities)
        if (quality == q.name) found = &q;
    if (!found) return false;
    chord.tones.clear();
    for (int i : found->intervals)
        chord.tones.push_back((root + i) % 12);
    chord.bass = root;
    if (slash != std::string::npos) {
        std::size_t b = slash + 1;
        // The bass must use up the rest of the text, so "C/Gx" is refused.
        if (!PitchClass(text, b, chord.bass) || b != text.size()) return false;
    }
    return true;
}

// A bar holds one chord for four beats or two for two beats each: "C|G Am" from beat 0 gives C at
// 0, G at 4 and Am at 6. A faulty bar still yields a chord, so the result is empty only when the
// chart has no bars.
std::vector<Arranger::Chord> Arranger::ParseChords(const char* chart, float start, int& bars) {
    std::vector<Chord> chords;
    std::vector<std::string> barTexts = Split(chart, '|');
    bars = int(barTexts.size());
    for (int b = 0; b < bars; ++b) {
        std::vector<std::string> names = Words(barTexts[std::size_t(b)]);
        if (names.empty() || names.size() > 2) {
            faults.push_back("section " + std::to_string(sectionCount) + " bar " + std::to_string(b + 1) +
                             " has " + std::to_string(names.size()) + " chords");
            // A blank name stands for "the previous chord again"; Words() never returns one, so it
            // cannot clash with real text. With no chord before it, the bar becomes C.
            names = {chords.empty() ? std::string("C") : std::string()};
        }
        float length = float(kBeatsPerBar) / float(names.size());
        for (std::size_t k = 0; k < names.size(); ++k) {
            Chord c;
            c.beat = start + float(b * kBeatsPerBar) + length * float(k);
            c.length = length;
            if (names[k].empty() && !chords.empty()) {
                Chord same = chords.back();
                same.beat = c.beat;
                same.length = length;
                chords.push_back(same);
                continue;
            }
            if (!ParseChord(names[k], c)) {
                faults.push_back("section " + std::to_string(sectionCount) + ": no chord \"" + names[k] +
                                 "\"");
                // A C major triad stands in for the unknown chord, because voicing and bass need
                // tones to work with.
                c.tones = {0, 4, 7};
                c.bass = 0;
            }
            chords.push_back(c);
        }
    }
    return chords;
}

// Each word is a pitch or "r" for a rest, with an optional ":beats". A length holds until the next
// one given, even across bars: "C5:1 D5 E5:2" starts its notes on beats 0, 1 and 2 and fills the
// bar.
void Arranger::Melody(const char* text, float start, int bars, Instrument instrument, int shift, float gain,
                      float pan, Bus bus, const char* what) {
    std::vector<std::string> barTexts = Split(text, '|');
    std::string where = "section " + std::to_string(sectionCount) + " " + what;
    if (int(barTexts.size()) != bars)
        faults.push_back(where + " has " + std::to_string(barTexts.size()) + " bars against " +
                         std::to_string(bars) + " of chords");
    float length = 1;
    for (std::size_t b = 0; b < barTexts.size(); ++b) {
        float at = start + float(b) * kBeatsPerBar, inBar = 0;
        for (const std::string& word : Words(barTexts[b])) {
            std::size_t colon = word.find(':');
            std::string pitch = word.substr(0, colon);
            if (colon != std::string::npos) length = float(std::atof(word.c_str() + colon + 1));
            if (pitch != "r") {
                std::size_t i = 0;
                int pc = 0;
                bool ok =
                    PitchClass(pitch, i, pc) && i + 1 == pitch.size() && pitch[i] >= '0' && pitch[i] <= '9';
                if (!ok || length <= 0) {
                    faults.push_back(where + ": cannot read \"" + word + "\"");
                } else {
                    int octave = pitch[i] - '0';
                    // C4 gives 12 * 5 + 0 = 60 and A4 gives 69, before the shift in semitones.
                    float midi = float(12 * (octave + 1) + pc + shift);
                    // Notes on the strong beats are played a little harder.
                    bool strong = std::fmod(inBar, 2.f) == 0.f;
                    // Sounding for nine tenths of the written length leaves a gap, so that
                    // repeated notes stay apart.
                    Note(instrument, at + inBar, length * 0.9f, midi, strong ? 0.9f : 0.75f, gain, pan, bus);
                }
            }
            // Rests and unreadable pitches take up their time too, which keeps the later notes of
            // the bar in place.
            inBar += length;
        }
        // The tolerance absorbs float rounding in the sum. A bar of the wrong length is only
        // reported; the next one still starts on its own beat, since `at` is worked out from the
        // bar's index.
        if (std::fabs(inBar - kBeatsPerBar) > 1e-3f)
            faults.push_back(where + " bar " + std::to_string(b + 1) + " holds " + std::to_string(inBar) +
                             " beats");
    }
}

// Tries each chord tone in the octave above `low` as the bottom of a stack and keeps the stack
// that moves least from the previous one; on a tie the lower wins. From 60, 64, 67 to an F chord
// within 55..72 the costs are 9 for 57, 60, 65, then 3 for 60, 65, 69, and 15 for 65, 69, 72, so
// the second is chosen.
std::vector<int> Arranger::Voicing(const Chord& chord, int count, int low, int high,
                                   const std::vector<int>& previous) {
    std::vector<int> best;
    int bestCost = 1 << 30;
    for (int first = low; first < low + 12; ++first) {
        auto start = std::find(chord.tones.begin(), chord.tones.end(), first % 12);
        if (start == chord.tones.end()) continue;
        std::size_t k = std::size_t(start - chord.tones.begin());
        // Up from `first` through the chord's tones in order, each above the last.
        std::vector<int> notes{first};
        while (int(notes.size()) < count) {
            k = (k + 1) % chord.tones.size();
            int n = notes.back() + 1;
            while (n % 12 != chord.tones[k])
                ++n;
            notes.push_back(n);
        }
        if (notes.back() > high) continue;
        int cost = 0;
        // Voices can be compared one to one only when their number is equal. On first use, or
        // after a style with another number of voices, the stack nearest the middle of the range
        // is taken instead.
        if (previous.size() == notes.size()) {
            for (std::size_t i = 0; i < notes.size(); ++i)
                cost += std::abs(notes[i] - previous[i]);
        } else {
            int mean = 0;
            for (int n : notes)
                mean += n;
            cost = std::abs(mean / count - (low + high) / 2);
        }
        if (cost < bestCost) {
            bestCost = cost;
            best = notes;
        }
    }
    // Callers index `count` notes, so the result has that size even when no stack fits the range.
    if (best.empty()) best.assign(std::size_t(count), low + chord.tones[0]);
    return best;
}

// Searches from the end for the last chord that has begun. The small margin lets a position that
// rounding put just short of a chord still find it. Earlier positions get the first chord, so the
// list must not be empty.
const Arranger::Chord& Arranger::ChordAt(const std::vector<Chord>& chords, float at) const {
    for (std::size_t i = chords.size(); i-- > 0;)
        if (chords[i].beat <= at + 1e-4f) return chords[i];
    return chords.front();
}

void Arranger::Comp(const Section& s, const std::vector<Chord>& chords, float start, int bars) {
    // `voices` has to be at least 2, because the pan below divides by one less.
    struct Pattern {
        std::vector<Hit> hits;
        Instrument instrument = Instrument::Pluck;
        int voices = 3, low = 55, high = 72;
        float spread = 0; // seconds between the strings of a strum
    };
    Pattern p;
    switch (s.comping) {
    case Comping::None:
        return;
    case Comping::Strum:
        p = {{{0, 1, 0.83f, 1.f},
              {1, .5f, .83f, .7f},
              {1.5f, 1, .5f, .45f},
              {2.5f, .5f, .5f, .48f},
              {3, .5f, .83f, .8f},
              {3.5f, .5f, .5f, .45f}},
             Instrument::Pluck,
             4,
             52,
             72,
             0.011f};
        break;
    case Comping::Offbeat:
        p = {{{.5f, .3f, .9f, .55f}, {1.5f, .3f, .9f, .5f}, {2.5f, .3f, .9f, .55f}, {3.5f, .3f, .9f, .5f}},
             Instrument::Pluck,
             3,
             60,
             76,
             0.006f};
        break;
    case Comping::Stabs:
        p = {{{0, .45f, .9f, .7f}, {1.5f, .35f, .8f, .55f}, {3, .4f, .85f, .6f}, {3.5f, .3f, .7f, .45f}},
             Instrument::Pluck,
             3,
             55,
             72,
             0.008f};
        break;
    case Comping::Arpeggio:
    case Comping::MusicBox: {
        bool harp = s.comping == Comping::Arpeggio;
        const int order[8] = {0, 1, 2, 3, 4, 3, 2, 1};
        const int box[8] = {2, 0, 3, 1, 4, 2, 3, 1};
        for (int b = 0; b < bars; ++b)
            for (int e = 0; e < 8; ++e) {
                float at = start + float(b * kBeatsPerBar) + 0.5f * float(e);
                const Chord& c = ChordAt(chords, at);
                // Voicing anew on each eighth does not make the notes wander: while the chord
                // stays, the previous voicing costs 0 and wins again.
                compVoicing = Voicing(c, 4, harp ? 53 : 72, harp ? 77 : 89, compVoicing);
                std::vector<int> tones = compVoicing;
                // Adds the lowest note an octave up as a fifth tone, which index 4 in both tables
                // relies on.
                tones.push_back(tones[0] + 12);
                int note = tones[std::size_t(harp ? order[e] : box[e])];
                Note(harp ? Instrument::Pluck : Instrument::Bell, at, harp ? 1.5f : 0.4f, float(note),
                     e % 2 == 0 ? 0.6f : 0.45f, s.energy * (harp ? 0.42f : 0.2f), e % 2 == 0 ? -0.3f : 0.3f,
                     Bus::Room);
            }
        return;
    }
    }
    for (int b = 0; b < bars; ++b) {
        float barStart = start + float(b * kBeatsPerBar);
        for (const Hit& h : p.hits) {
            float at = barStart + h.beat;
            compVoicing = Voicing(ChordAt(chords, at), p.voices, p.low, p.high, compVoicing);
            // The weaker strum hits are up strokes and start from the highest string: with four
            // voices, k = 0 plays string 3.
            bool up = s.comping == Comping::Strum && h.velocity < 0.6f;
            for (int k = 0; k < p.voices; ++k) {
                int string = up ? p.voices - 1 - k : k;
                // The spread is given in seconds, so it is turned into beats to stay the same at
                // any tempo. At 120 bpm the fourth string of a strum comes 0.011 * 3 * 2 = 0.066
                // beats late.
                float delay = p.spread * float(k) * float(bpm) / 60.f; // in beats
                // Taking the delay off the length makes the strings stop together, with a floor of
                // 0.05 beats for very short hits.
                Note(p.instrument, at + delay, std::max(0.05f, h.length - delay),
                     float(compVoicing[std::size_t(string)]), h.velocity, s.energy * 0.6f * h.gain,
                     -0.35f + 0.7f * float(string) / float(p.voices - 1), Bus::Room);
            }
        }
    }
}

// Holds three notes for the length of each chord, spread left, centre and right from low to high.
// Its voicing is kept apart from the comping's, as the two have different histories to move
// smoothly from.
void Arranger::Pad(const Section& s, const std::vector<Chord>& chords) {
    if (!s.pad) return;
    for (const Chord& c : chords) {
        padVoicing = Voicing(c, 3, 55, 72, padVoicing);
        for (int k = 0; k < 3; ++k)
            Note(Instrument::Pad, c.beat, c.length, float(padVoicing[std::size_t(k)]), 1.f, s.energy * 0.2f,
                 k == 1 ? 0.f : (k == 0 ? -0.5f : 0.5f), Bus::Room);
    }
}

void Arranger::GuideTones(const Section& s, const std::vector<Chord>& chords) {
    if (!s.guideTones) return;
    for (const Chord& c : chords) {
        // The chord tone nearest the last one, kept between E5 and F6.
        int best = 0, bestDistance = 1 << 30;
        for (int n = 64; n <= 77; ++n) {
            if (std::find(c.tones.begin(), c.tones.end(), n % 12) == c.tones.end()) continue;
            // A `guide` of 0 means no note has been played yet; the first one then aims at 70.
            int d = guide ? std::abs(n - guide) : std::abs(n - 70);
            // From 72, a chord holding both 71 and 72 goes to 71, at cost 1 against 2. A tone two
            // semitones below also wins, being met first on the tie, but one two semitones above
            // does not.
            if (n == guide) d += 2; // move when the harmony does
            if (d < bestDistance) {
                bestDistance = d;
                best = n;
            }
        }
        // The range 64..77 spans more than an octave, so any chord has a tone in it and `best` is
        // always set.
        guide = best;
        Note(s.second, c.beat, c.length, float(best), 0.5f, 0.3f * s.leadLevel, -0.35f, Bus::Room);
    }
}

void Arranger::Bass(const Section& s, const std::vector<Chord>& chords, float start, int bars) {
    auto low = [](int pc) { return 40 + (pc - 4 + 12) % 12; }; // E2..D#3
    auto root = [&](float at) { return low(ChordAt(chords, at).bass); };
    // Measured up from the bass note, not the root, so a slash chord still gets its own tones. C/E
    // has its bass on 40 and its fifth, G, at 40 + 3 = 43.
    auto fifth = [&](float at) {
        const Chord& c = ChordAt(chords, at);
        return low(c.bass) + ((c.tones[std::min<std::size_t>(2, c.tones.size() - 1)] - c.bass + 12) % 12);
    };
    auto third = [&](float at) {
        const Chord& c = ChordAt(chords, at);
        return low(c.bass) + ((c.tones[1] - c.bass + 12) % 12);
    };
    auto play = [&](float at, float beats, int midi, float velocity) {
        Note(Instrument::Bass, at, beats, float(midi), velocity, s.energy, 0.f, Bus::Dry);
    };
    if (s.bass == BassLine::None) return;
    if (s.bass == BassLine::Whole) {
        for (const Chord& c : chords)
            play(c.beat, c.length * 0.95f, low(c.bass), 0.8f);
        return;
    }
    for (int b = 0; b < bars; ++b) {
        float bar = start + float(b * kBeatsPerBar);
        switch (s.bass) {
        case BassLine::Halves:
            play(bar, 1.9f, root(bar), 0.85f);
            // A chord that begins after the bar line means the bar has two, and the second gets
            // its root here. Under a single chord the fifth gives the movement.
            play(bar + 2, 1.9f, ChordAt(chords, bar + 2).beat > bar ? root(bar + 2) : fifth(bar + 2), 0.7f);
            break;
        case BassLine::Bounce:
            play(bar, 1.4f, root(bar), 0.9f);
            play(bar + 1.5f, 0.4f, root(bar + 1.5f), 0.55f);
            play(bar + 2, 0.9f, fifth(bar + 2), 0.8f);
            play(bar + 3, 0.9f, root(bar + 3), 0.75f);
            break;
        case BassLine::Walk: {
            // The last bar cannot see the next section's chords, so it leads back to its own first
            // root.
            int next = b + 1 < bars ? root(bar + 4) : root(bar);
            play(bar, 0.9f, root(bar), 0.9f);
            play(bar + 1, 0.9f, third(bar + 1), 0.7f);
            play(bar + 2, 0.9f, fifth(bar + 2), 0.75f);
            // Towards an F on 41 this plays 40.
            play(bar + 3, 0.9f, next - 1, 0.7f); // a half step into the next chord
            break;
        }
        case BassLine::Octaves:
            for (int e = 0; e < 8; ++e)
                play(bar + 0.5f * float(e), 0.4f, root(bar + 0.5f * float(e)) + (e % 2 ? 12 : 0),
                     e % 2 ? 0.6f : 0.9f);
            break;
        default:
            break;
        }
    }
}

// Times pass through Note(), so offbeat hits swing along with the other parts. Pitch, length and
// velocity are fixed; only gain and pan vary.
void Arranger::DrumBar(const Section& s, float bar, bool fill) {
    auto hit = [&](Instrument i, float at, float gain, float pan) {
        Bus bus = i == Instrument::Kick ? Bus::Dry : Bus::Room;
        Note(i, bar + at, 0.25f, 60.f, 1.f, gain * s.energy, pan, bus);
    };
    float end = fill ? 2.f : 4.f; // a fill takes over the second half of the bar
    for (int beat = 0; beat < 4; ++beat) {
        float b = float(beat);
        if (b >= end) break;
        switch (s.drums) {
        case Drums::None:
            break;
        case Drums::Shaker:
            hit(Instrument::Shaker, b, 0.1f, 0.35f);
            hit(Instrument::Shaker, b + .5f, 0.07f, 0.35f);
            break;
        case Drums::Light:
        case Drums::Swing:
            if (beat % 2 == 0) hit(Instrument::Kick, b, 1.f, 0.f);
            if (beat % 2 == 1) hit(Instrument::Snap, b, s.drums == Drums::Swing ? 0.2f : 0.25f, -0.15f);
            hit(Instrument::Shaker, b, 0.12f, 0.35f);
            hit(Instrument::Shaker, b + .5f, s.drums == Drums::Swing ? 0.16f : 0.22f, 0.35f);
            break;
        case Drums::Groove:
            if (beat == 0 || beat == 2) hit(Instrument::Kick, b, 1.f, 0.f);
            if (beat == 1) hit(Instrument::Kick, b + .5f, 0.7f, 0.f);
            if (beat % 2 == 1) hit(Instrument::Snap, b, 0.27f, -0.15f);
            for (int q = 0; q < 4; ++q)
                hit(Instrument::Shaker, b + 0.25f * float(q), q == 0 ? 0.14f : (q == 2 ? 0.17f : 0.07f),
                    0.35f);
            break;
        case Drums::Four:
            hit(Instrument::Kick, b, 1.f, 0.f);
            if (beat % 2 == 1)
                for (int k = 0; k < 3; ++k) // three snaps a hair apart make a clap
                    hit(Instrument::Snap, b + 0.012f * float(k), 0.16f, -0.2f + 0.2f * float(k));
            hit(Instrument::Shaker, b, 0.1f, 0.35f);
            hit(Instrument::Shaker, b + .5f, 0.26f, 0.35f);
            break;
        }
    }
    if (fill && s.drums != Drums::None) {
        // Eight sixteenths from beat 2 to 3.75 grow from gain 0.08 to 0.29 while moving from left
        // to right.
        for (int k = 0; k < 8; ++k)
            hit(Instrument::Snap, 2.f + 0.25f * float(k), 0.08f + 0.03f * float(k), -0.3f + 0.08f * float(k));
        hit(Instrument::Kick, 2.f, 0.9f, 0.f);
    }
}

// The section number goes up before parsing, so the faults count sections from 1.
void Arranger::Add(const Section& s) {
    ++sectionCount;
    int bars = 0;
    std::vector<Chord> chords = ParseChords(s.chords, beat, bars);
    // Without chords the parts have nothing to follow and ChordAt() has nothing to return; the
    // section then adds neither notes nor time.
    if (chords.empty()) return;
    Pad(s, chords);
    Comp(s, chords, beat, bars);
    GuideTones(s, chords);
    Bass(s, chords, beat, bars);
    for (int b = 0; b < bars; ++b)
        DrumBar(s, beat + float(b * kBeatsPerBar), s.fill && b == bars - 1);
    // Evens out the loudness of the lead instruments; the factor multiplies the section's own lead
    // level.
    auto leadGain = [](Instrument i) {
        switch (i) {
        case Instrument::Bell:
            return 0.6f;
        case Instrument::Brass:
            return 0.55f;
        case Instrument::Pluck:
            return 0.75f;
        default:
            return 0.8f;
        }
    };
    if (*s.melody)
        Melody(s.melody, beat, bars, s.lead, s.leadShift, s.leadLevel * leadGain(s.lead), 0.05f, Bus::Lead,
               "melody");
    if (*s.counter)
        Melody(s.counter, beat, bars, s.second, 0, 0.55f * s.leadLevel * leadGain(s.second), -0.35f,
               Bus::Room, "counter");
    // The chart alone sets the section's length, even when a melody has more or fewer bars.
    beat += float(bars * kBeatsPerBar);
}

Score Arranger::Finish(std::vector<std::string>* problems) {
    // The parts were written one after another over the whole section, so their events are out of
    // time order. The stable sort keeps events on the same frame in the order they were written.
    std::stable_sort(score.events.begin(), score.events.end(),
                     [](const NoteEvent& a, const NoteEvent& b) { return a.frame < b.frame; });
    // The pass ends on the bar line after the last section, a whole beat that swing does not
    // shift, even if a note rings past it.
    score.passFrames = FrameAt(beat);
    if (problems) *problems = faults;
    // The score is moved out, so the arranger is not to be used for more sections afterwards.
    return std::move(score);
}

} // namespace game::synth
