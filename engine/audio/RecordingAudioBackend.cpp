/*
 * Simulates playback without sound: starting a voice stores it in a map with its start time, and
 * whether it has ended is worked out from the clock whenever someone asks, so nothing has to be
 * ticked. Requests that take effect also append a record stamped with the current time. A voice
 * that has run out stays in the map until the next start sweeps it out or a stop erases it, so the
 * other methods test for the end themselves or clamp to it.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <cmath>

#include "engine/time/Time.h"

namespace engine {

float RecordingAudioBackend::Now() {
    return Time::realtimeSinceStartup();
}

// `played` holds only finished runs: a voice paused after 2 s, resumed at clock 10 and asked at 13
// gives 2 + 3 = 5.
float RecordingAudioBackend::Elapsed(const Voice& v) const {
    return v.paused ? v.played : v.played + (Now() - v.runningSince);
}

bool RecordingAudioBackend::Ended(const Voice& v) const {
    return !v.loop && Elapsed(v) >= (v.clip ? v.clip->Length() : 0.f);
}

void RecordingAudioBackend::Record(AudioRecord::Kind kind, const Voice& v) {
    records.push_back({kind, v.id, v.clip ? v.clip->name : std::string(), v.source, v.volume, v.loop, Now()});
}

void RecordingAudioBackend::DropEnded() {
    for (auto it = voices.begin(); it != voices.end();)
        it = Ended(it->second) ? voices.erase(it) : std::next(it);
}

VoiceId RecordingAudioBackend::Start(const AudioClipPtr& clip, float volume, bool loop, bool oneShot,
                                     const std::string& source) {
    // Ids count up from 1, so 0 means no voice was started; nothing is recorded either.
    if (!clip) return 0;
    DropEnded();
    Voice v;
    v.id = ++nextId;
    v.clip = clip;
    v.source = source;
    v.volume = volume;
    v.loop = loop;
    v.oneShot = oneShot;
    v.runningSince = Now();
    // Must come before the move below, which empties the strings and clip that the record copies.
    Record(oneShot ? AudioRecord::Kind::OneShot : AudioRecord::Kind::Play, v);
    voices[v.id] = std::move(v);
    return nextId;
}

VoiceId RecordingAudioBackend::PlayVoice(const AudioClipPtr& clip, float volume, bool loop,
                                         const std::string& source) {
    return Start(clip, volume, loop, false, source);
}

VoiceId RecordingAudioBackend::PlayOneShot(const AudioClipPtr& clip, float volume,
                                           const std::string& source) {
    return Start(clip, volume, false, true, source);
}

void RecordingAudioBackend::StopVoice(VoiceId id) {
    auto it = voices.find(id);
    if (it == voices.end()) return;
    // A voice that ran out on its own is erased without a Stop record.
    bool sounding = !Ended(it->second);
    if (sounding) Record(AudioRecord::Kind::Stop, it->second);
    voices.erase(it);
}

void RecordingAudioBackend::SetVoiceVolume(VoiceId id, float volume) {
    auto it = voices.find(id);
    if (it == voices.end() || Ended(it->second)) return;
    it->second.volume = volume;
    Record(AudioRecord::Kind::Volume, it->second);
}

void RecordingAudioBackend::SetVoicePaused(VoiceId id, bool paused) {
    auto it = voices.find(id);
    // Repeating a state is ignored: a second resume would reset `runningSince` and lose the
    // current run's seconds.
    if (it == voices.end() || Ended(it->second) || it->second.paused == paused) return;
    Voice& v = it->second;
    if (paused)
        v.played = Elapsed(v);
    else
        v.runningSince = Now();
    v.paused = paused;
    Record(paused ? AudioRecord::Kind::Pause : AudioRecord::Kind::Resume, v);
}

bool RecordingAudioBackend::IsVoicePlaying(VoiceId id) const {
    auto it = voices.find(id);
    return it != voices.end() && !Ended(it->second);
}

int RecordingAudioBackend::Count(AudioRecord::Kind kind, std::string_view clip) const {
    int n = 0;
    for (const AudioRecord& r : records)
        if (r.kind == kind && (clip.empty() || r.clip == clip)) ++n;
    return n;
}

std::vector<RecordingAudioBackend::Voice> RecordingAudioBackend::ActiveVoices() const {
    std::vector<Voice> out;
    for (const auto& [id, v] : voices)
        if (!Ended(v)) out.push_back(v);
    return out;
}

float RecordingAudioBackend::PlayedTime(VoiceId id) const {
    auto it = voices.find(id);
    if (it == voices.end()) return 0;
    float t = Elapsed(it->second);
    float length = it->second.clip ? it->second.clip->Length() : 0.f;
    // At 7.5 s a looping 3 s clip gives 1.5 and a single play gives 3. A loop of zero length takes
    // the clamp, since fmod by zero is NaN.
    return it->second.loop && length > 0 ? std::fmod(t, length) : std::fmin(t, length);
}

} // namespace engine
