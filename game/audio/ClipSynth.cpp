/*
 * Looks a sound up by name in two fixed tables and turns it into a clip. A recipe is rendered
 * whole into a buffer, brought to its loudness and converted; a piece instead yields a clip
 * holding a function that opens a stream. The name lists and the loop and music queries read the
 * same tables, so a new row reaches them without further changes.
 */
#include "game/audio/ClipSynth.h"

#include "engine/core/Log.h"
#include "game/audio/AmbienceLoops.h"
#include "game/audio/CupcakePiece.h"
#include "game/audio/DressUpPiece.h"
#include "game/audio/MakeoverPiece.h"
#include "game/audio/Mastering.h"
#include "game/audio/MenuPiece.h"
#include "game/audio/PercussiveEffects.h"
#include "game/audio/ScoreStream.h"
#include "game/audio/SpaPiece.h"
#include "game/audio/SynthConstants.h"
#include "game/audio/TonalEffects.h"

#include <array>

namespace game {

namespace {

using synth::StereoBuffer;

struct Recipe {
    const char* name;
    StereoBuffer (*render)();
    // Effects are levelled by their loudest moment, loops by their average.
    float loudnessDb;
    bool loop;
};

// Names() keeps this order. The array size must match the rows: a missing one would leave a null
// name for Find to compare with.
const std::array<Recipe, 13> recipes = {{
    {"click", &synth::PercussiveEffects::Click, -14.f, false},
    {"sparkle", &synth::TonalEffects::Sparkle, -15.f, false},
    {"pop", &synth::PercussiveEffects::Pop, -14.f, false},
    {"chime", &synth::TonalEffects::Chime, -15.f, false},
    {"fanfare", &synth::TonalEffects::Fanfare, -15.f, false},
    {"thud", &synth::PercussiveEffects::Thud, -14.f, false},
    {"pluck", &synth::PercussiveEffects::Pluck, -14.f, false},
    {"tick", &synth::PercussiveEffects::Tick, -15.f, false},
    {"ring", &synth::TonalEffects::Ring, -17.f, false},
    {"shutter", &synth::PercussiveEffects::Shutter, -14.f, false},
    {"whoosh", &synth::PercussiveEffects::Whoosh, -16.f, false},
    {"soapLoop", &synth::AmbienceLoops::Soap, -22.f, true},
    {"showerLoop", &synth::AmbienceLoops::Shower, -22.f, true},
}};

// The score: a piece for each part of the game, made while it plays. Each gain brings its
// piece to -24 dB on the effects' scale (measured over two passes with tools/wavdump), well
// under the effects so a click is always heard over the music, and level with the others so
// a change of piece is not a change of loudness.
struct Piece {
    const char* name;
    synth::ScoreStream::PassFunction pass;
    float gain;
};

// A name must not appear in both tables, since Synthesize looks here first.
const std::array<Piece, 5> pieces = {{
    {"music", &synth::MenuPiece::Pass, 0.197f},
    {"spaMusic", &synth::SpaPiece::Pass, 0.245f},
    {"makeoverMusic", &synth::MakeoverPiece::Pass, 0.229f},
    {"dressUpMusic", &synth::DressUpPiece::Pass, 0.237f},
    {"cupcakeMusic", &synth::CupcakePiece::Pass, 0.209f},
}};

// A change of piece crossfades over this long.
constexpr float kCrossfadeSeconds = 1.f;

// Compares whole names, case included, and gives nullptr when none matches; the result points into
// the constant table, so it stays valid.
const Recipe* Find(std::string_view name) {
    for (const Recipe& r : recipes)
        if (name == r.name) return &r;
    return nullptr;
}

const Piece* FindPiece(std::string_view name) {
    for (const Piece& p : pieces)
        if (name == p.name) return &p;
    return nullptr;
}

engine::AudioClipPtr PieceClip(const Piece& piece) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = piece.name;
    clip->sampleRate = synth::sampleRate;
    clip->channels = 2;
    // Writes out the score of pass 0 just to learn its length. The clip carries this one length,
    // so a piece's variations should not add or remove bars.
    clip->streamFrames = piece.pass(0, nullptr).passFrames;
    clip->fadeSeconds = kCrossfadeSeconds;
    // Copies the pass function and gain, so the clip does not refer back to the piece; each call
    // builds a separate stream.
    clip->openStream = [pass = piece.pass, gain = piece.gain] {
        return std::make_unique<synth::ScoreStream>(pass, gain);
    };
    return clip;
}

} // namespace

const std::vector<std::string>& ClipSynth::Names() {
    // Built on the first call and kept, so callers can hold on to the returned reference.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const Recipe& r : recipes)
            v.emplace_back(r.name);
        for (const Piece& p : pieces)
            v.emplace_back(p.name);
        return v;
    }();
    return names;
}

const std::vector<std::string>& ClipSynth::MusicNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const Piece& p : pieces)
            v.emplace_back(p.name);
        return v;
    }();
    return names;
}

// An unknown name is no loop; soapLoop is one by its flag, music by being a piece.
bool ClipSynth::IsLoop(std::string_view name) {
    const Recipe* r = Find(name);
    return (r != nullptr && r->loop) || IsMusic(name);
}

bool ClipSynth::IsMusic(std::string_view name) {
    return FindPiece(name) != nullptr;
}

// Calls the piece's own function, so the score comes without the gain; an unknown name leaves
// problems untouched.
synth::Score ClipSynth::MusicPass(std::string_view name, int pass, std::vector<std::string>* problems) {
    const Piece* p = FindPiece(name);
    return p ? p->pass(pass, problems) : synth::Score{};
}

engine::AudioClipPtr ClipSynth::Synthesize(std::string_view name) {
    if (const Piece* p = FindPiece(name)) return PieceClip(*p);
    const Recipe* r = Find(name);
    if (r == nullptr) {
        engine::Log::Warning("ClipSynth: no sound named \"" + std::string(name) + "\"");
        return nullptr;
    }
    StereoBuffer buffer = r->render();
    // Loudness is set on the whole buffer, before it becomes a clip.
    synth::Mastering::Finish(buffer, r->loudnessDb, r->loop);
    return buffer.ToClip(r->name);
}

} // namespace game
