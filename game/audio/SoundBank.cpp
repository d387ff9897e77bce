/*
 * Makes the whole set of clips up front, so construction blocks until the last is done, and
 * lookups then only search the finished list.
 */
#include "game/audio/SoundBank.h"

#include "engine/core/Log.h"
#include "game/audio/ClipSynth.h"

#include <chrono>
#include <cstdio>

namespace game {

SoundBank::SoundBank() {
    auto start = std::chrono::steady_clock::now();
    for (const std::string& name : ClipSynth::Names())
        clips.push_back(ClipSynth::Synthesize(name));
    synthesisMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    char line[96];
    std::snprintf(line, sizeof line, "SoundBank: %zu clips synthesised in %.1f ms", clips.size(),
                  synthesisMs);
    engine::Log::Message(line);
}

engine::AudioClipPtr SoundBank::Get(std::string_view name) const {
    // A linear scan in which the first match wins; null entries are skipped because they have no
    // name to read.
    for (const engine::AudioClipPtr& clip : clips)
        if (clip && clip->name == name) return clip;
    engine::Log::Warning("SoundBank: no clip named \"" + std::string(name) + "\"");
    return nullptr;
}

const std::vector<std::string>& SoundBank::Names() const {
    return ClipSynth::Names();
}

} // namespace game
