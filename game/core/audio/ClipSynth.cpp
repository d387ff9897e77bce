/*
 * Turns a clip name into finished audio by way of one table. Synthesize finds the row, runs its
 * renderer, masters the buffer to the row's level and wraps it as a clip. Names and IsLoop read
 * the same table, so a new sound needs one new row and nothing else in these functions.
 */
#include "game/core/audio/ClipSynth.h"

#include "engine/core/Log.h"
#include "game/core/audio/AmbienceLoops.h"
#include "game/core/audio/Mastering.h"
#include "game/core/audio/MusicSynth.h"
#include "game/core/audio/PercussiveEffects.h"
#include "game/core/audio/TonalEffects.h"

#include <array>

namespace game {

namespace {

using synth::StereoBuffer;

struct Recipe {
    const char* name;
    StereoBuffer (*render)();
    // Effects are levelled by their loudest moment, loops and music by their average, and the
    // music sits clearly under the effects so a click is always heard over it.
    float loudnessDb;
    // Goes to the mastering step along with the level, and is what IsLoop answers.
    bool loop;
};

// The size must equal the number of rows: a spare slot would hold a null name, which Find and
// Names would then read as a string.
const std::array<Recipe, 14> recipes = {{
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
    {"music", &synth::MusicSynth::Render, -24.f, true},
}};

const Recipe* Find(std::string_view name) {
    for (const Recipe& r : recipes)
        if (name == r.name) return &r;
    return nullptr;
}

} // namespace

const std::vector<std::string>& ClipSynth::Names() {
    // Built on the first call and kept, so the returned reference stays good.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const Recipe& r : recipes)
            v.emplace_back(r.name);
        return v;
    }();
    return names;
}

bool ClipSynth::IsLoop(std::string_view name) {
    // An unknown name counts as not looping, without the warning that Synthesize gives.
    const Recipe* r = Find(name);
    return r != nullptr && r->loop;
}

engine::AudioClipPtr ClipSynth::Synthesize(std::string_view name) {
    const Recipe* r = Find(name);
    if (r == nullptr) {
        engine::Log::Warning("ClipSynth: no sound named \"" + std::string(name) + "\"");
        return nullptr;
    }
    StereoBuffer buffer = r->render();
    synth::Mastering::Finish(buffer, r->loudnessDb, r->loop);
    return buffer.ToClip(r->name);
}

} // namespace game
