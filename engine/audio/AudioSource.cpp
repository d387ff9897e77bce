/*
 * Plays a clip on one main voice and any number of one-shots over it, through the installed
 * backend. The source keeps the voice numbers it was given together with the backend generation
 * they belong to. Calls that touch existing voices go through OwnBackend, and the ones that start
 * a voice call Forget first to drop stale numbers. Volume and mute changes are pushed to all held
 * voices at once.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

// Copies the settings but no voices, so two sources never control the same sound.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), clip(other.clip), loop(other.loop), playOnAwake(other.playOnAwake),
      volumeLevel(other.volumeLevel), muted(other.muted) {}

AudioSource::~AudioSource() {
    Stop();
}

AudioBackend* AudioSource::OwnBackend() const {
    AudioBackend* b = Audio::backend();
    // Voice numbers mean something only to the backend that gave them out; after a new install
    // this is null until Forget adopts the new generation.
    return b && generation == Audio::backendGeneration() ? b : nullptr;
}

void AudioSource::Forget() {
    AudioBackend* b = OwnBackend();
    // The held numbers belong to no reachable backend, so they are dropped without being stopped.
    if (!b) {
        voice = 0;
        oneShots.clear();
        paused = false;
        generation = Audio::backendGeneration();
        return;
    }
    // Finished one-shots are pruned here, which keeps the list from growing with each one played.
    oneShots.erase(std::remove_if(oneShots.begin(), oneShots.end(),
                                  [&](const OneShot& s) { return !b->IsVoicePlaying(s.voice); }),
                   oneShots.end());
}

float AudioSource::Level(float scale) const {
    // The product is clamped, not the scale: volume 0.5 with scale 3 gives 1, and lowering the
    // volume to 0.2 later gives 0.6.
    return muted ? 0.f : Mathf::Clamp01(volumeLevel * scale);
}

void AudioSource::ApplyLevels() {
    AudioBackend* b = OwnBackend();
    if (!b) return;
    if (voice) b->SetVoiceVolume(voice, Level(1));
    for (const OneShot& s : oneShots)
        b->SetVoiceVolume(s.voice, Level(s.scale));
}

void AudioSource::SetVolume(float value) {
    // NaN is caught first because it compares false with everything and would slip past the checks
    // below.
    if (std::isnan(value)) {
        Log::Warning("audio source on " + name() + " was given no number as its volume; it stays at " +
                     std::to_string(volumeLevel));
        return;
    }
    value = Mathf::Clamp01(value);
    if (value == volumeLevel) return;
    volumeLevel = value;
    ApplyLevels();
}

void AudioSource::SetMute(bool value) {
    if (value == muted) return;
    muted = value;
    ApplyLevels();
}

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("the audio source on " + name() + " is disabled or hidden and cannot play");
        return;
    }
    Forget();
    AudioBackend* b = Audio::backend();
    if (!b) return;
    if (voice) b->StopVoice(voice);
    // The pause flag covers the whole source, so clearing it for the new voice must also resume
    // the one-shots that were paused with it.
    if (paused) {
        for (const OneShot& s : oneShots)
            b->SetVoicePaused(s.voice, false);
        paused = false;
    }
    voice = b->PlayVoice(clip, Level(1), loop, name());
}

void AudioSource::Stop() {
    if (AudioBackend* b = OwnBackend()) {
        if (voice) b->StopVoice(voice);
        for (const OneShot& s : oneShots)
            b->StopVoice(s.voice);
    }
    // Cleared even without a backend of its own, so no old number survives.
    voice = 0;
    oneShots.clear();
    paused = false;
}

void AudioSource::Pause() {
    AudioBackend* b = OwnBackend();
    if (!b || paused) return;
    if (voice) b->SetVoicePaused(voice, true);
    for (const OneShot& s : oneShots)
        b->SetVoicePaused(s.voice, true);
    paused = true;
}

void AudioSource::UnPause() {
    AudioBackend* b = OwnBackend();
    if (!b || !paused) return;
    if (voice) b->SetVoicePaused(voice, false);
    for (const OneShot& s : oneShots)
        b->SetVoicePaused(s.voice, false);
    paused = false;
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale) {
    if (!oneShotClip) return;
    if (std::isnan(volumeScale)) {
        Log::Warning("a one-shot on " + name() + " was given no number as its volume; it is not played");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("the audio source on " + name() + " is disabled or hidden and cannot play");
        return;
    }
    Forget();
    AudioBackend* b = Audio::backend();
    if (!b) return;
    // A negative scale becomes 0, so the one-shot is still started, but silent.
    float scale = std::max(0.f, volumeScale);
    // The scale is stored with the voice so that ApplyLevels can work out its level again; an id
    // of 0 means nothing sounds and is not kept.
    if (VoiceId id = b->PlayOneShot(oneShotClip, Level(scale), name())) oneShots.push_back({id, scale});
}

bool AudioSource::isPlaying() const {
    AudioBackend* b = OwnBackend();
    if (!b || paused) return false;
    if (voice && b->IsVoicePlaying(voice)) return true;
    for (const OneShot& s : oneShots)
        if (b->IsVoicePlaying(s.voice)) return true;
    return false;
}

void AudioSource::OnEnable() {
    // Runs at every enable, not just the first, so the clip starts over after OnDisable has
    // stopped it.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace engine
