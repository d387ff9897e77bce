/*
 * Plays clips two ways under one series of voice ids. A whole clip is converted once to the
 * device's format, cached as a chunk and played on a mixer channel; a streamed clip goes to the
 * StreamMixer, which the audio thread pulls through MixStreams. Open must succeed first, since
 * Start returns 0, the id for no voice, until then. Later calls on a voice try both paths, and the
 * one that doesn't hold the id has nothing to change.
 */
#include "platform/sdl/device/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace platform {
using engine::Log;
using engine::VoiceId;

namespace {
// Maps 0..1 onto SDL_mixer's 0..128, so 0.5 gives 64; out-of-range values are clamped and NaN or
// infinity becomes silence.
int MixVolume(float v) {
    return int(std::lround(std::clamp(std::isfinite(v) ? v : 0.f, 0.f, 1.f) * MIX_MAX_VOLUME));
}
} // namespace

SdlMixerAudio::~SdlMixerAudio() {
    if (open) {
        // Once the hook is off the audio thread no longer reads the streams.
        if (streams) Mix_HookMusic(nullptr, nullptr);
        if (streamConverter) SDL_FreeAudioStream(streamConverter);
        streams.reset();
        // Channels must stop before their chunks are freed, and chunks must go before the mixer
        // closes.
        Mix_HaltChannel(-1);
        for (auto& [k, c] : chunks)
            if (c.chunk) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlMixerAudio::Open() {
    if (open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        if (!failureLogged)
            Log::Error(std::string("no audio device (") + Mix_GetError() + "); the game runs without sound");
        failureLogged = true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int channels = 0;
    // The device may not grant what was asked for, so both conversions use the values read back
    // here.
    Mix_QuerySpec(&deviceRate, &deviceFormat, &channels);
    deviceChannels = channels;
    Mix_AllocateChannels(kChannels);
    open = true;
    return true;
}

// Returns the clip's converted chunk, making it on first use. The key is a bare address, so the
// weak pointer tells a living clip from a new one at the same place.
Mix_Chunk* SdlMixerAudio::Chunk(const engine::AudioClipPtr& clip) {
    auto it = chunks.find(clip.get());
    if (it != chunks.end() && it->second.clip.expired()) {
        // The clip is gone and a new one took its address; nothing plays the old chunk by now
        // unless a channel still does, so halt those first.
        for (int ch = 0; ch < kChannels; ++ch)
            if (Mix_GetChunk(ch) == it->second.chunk) Mix_HaltChannel(ch);
        Mix_FreeChunk(it->second.chunk);
        chunks.erase(it);
        it = chunks.end();
    }
    if (it != chunks.end()) return it->second.chunk;
    if (clip->samples.empty() || clip->channels <= 0 || clip->sampleRate <= 0) return nullptr;
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, Uint8(clip->channels), clip->sampleRate,
                                                 deviceFormat, Uint8(deviceChannels), deviceRate);
    if (!stream) {
        Log::Error("sound " + clip->name + " cannot be converted: " + SDL_GetError());
        return nullptr;
    }
    ClipChunk cc;
    cc.clip = clip;
    SDL_AudioStreamPut(stream, clip->samples.data(), int(clip->samples.size() * sizeof(float)));
    // Flushing pushes out the samples the converter still holds back, which would otherwise be
    // missing from the end of the sound.
    SDL_AudioStreamFlush(stream);
    cc.bytes.resize(std::size_t(SDL_AudioStreamAvailable(stream)));
    int got = SDL_AudioStreamGet(stream, cc.bytes.data(), int(cc.bytes.size()));
    SDL_FreeAudioStream(stream);
    if (got <= 0) return nullptr;
    cc.bytes.resize(std::size_t(got));
    // The chunk borrows these bytes without copying them, so they must live as long as it does.
    cc.chunk = Mix_QuickLoad_RAW(cc.bytes.data(), Uint32(cc.bytes.size()));
    if (!cc.chunk) return nullptr;
    // The chunk points into `bytes`; the map node keeps both in place.
    auto& stored = chunks[clip.get()];
    stored = std::move(cc);
    stored.chunk->abuf = stored.bytes.data();
    return stored.chunk;
}

void SdlMixerAudio::MixStreams(void* self, std::uint8_t* stream, int bytes) {
    auto* a = static_cast<SdlMixerAudio*>(self);
    const int frames = int(a->streamBlock.size() / 2);
    // Blocks are mixed until the request is covered; what is left over stays in the converter for
    // the next call. With 16-bit stereo at the mixer's own rate, a block of 512 frames makes 2048
    // bytes, so 4096 bytes take two.
    while (SDL_AudioStreamAvailable(a->streamConverter) < bytes) {
        a->streams->Mix(a->streamBlock.data(), frames);
        SDL_AudioStreamPut(a->streamConverter, a->streamBlock.data(),
                           int(a->streamBlock.size() * sizeof(float)));
    }
    SDL_AudioStreamGet(a->streamConverter, stream, bytes);
}

VoiceId SdlMixerAudio::StartStreamed(const engine::AudioClipPtr& clip, float volume) {
    if (!streams) {
        streamConverter = SDL_NewAudioStream(AUDIO_F32SYS, 2, engine::StreamMixer::kSampleRate, deviceFormat,
                                             Uint8(deviceChannels), deviceRate);
        if (!streamConverter) {
            Log::Error(std::string("music cannot be converted for the device: ") + SDL_GetError());
            return 0;
        }
        streamBlock.assign(2 * 512, 0.f);
        streams = std::make_unique<engine::StreamMixer>();
        // Hooked up last, because the audio thread may call at once and reads the converter, the
        // block and the mixer.
        Mix_HookMusic(&SdlMixerAudio::MixStreams, this);
    }
    VoiceId id = nextVoice + 1;
    if (!streams->Play(id, clip, volume)) return 0;
    // The id is used up only when the stream was accepted.
    return nextVoice = id;
}

VoiceId SdlMixerAudio::Start(const engine::AudioClipPtr& clip, float volume, bool loop) {
    if (!open || !clip) return 0;
    if (clip->Streamed()) return StartStreamed(clip, volume);
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) {
        Log::Warning("every sound channel is busy; " + clip->name + " is not played");
        return 0;
    }
    // The channel is known only after playing starts, and it keeps its last sound's volume, so
    // each start sets it.
    Mix_Volume(ch, MixVolume(volume));
    channelVoice[std::size_t(ch)] = ++nextVoice;
    return nextVoice;
}

VoiceId SdlMixerAudio::PlayVoice(const engine::AudioClipPtr& clip, float volume, bool loop,
                                 const std::string&) {
    return Start(clip, volume, loop);
}

VoiceId SdlMixerAudio::PlayOneShot(const engine::AudioClipPtr& clip, float volume, const std::string&) {
    return Start(clip, volume, false);
}

// Entries aren't cleared when a sound ends, so the mixer is asked whether the channel is still
// busy. A reused channel holds the newer id, and the old voice is no longer found. A paused
// channel still counts as playing.
int SdlMixerAudio::ChannelOf(VoiceId voice) const {
    if (!open || voice == 0) return -1;
    for (int ch = 0; ch < kChannels; ++ch)
        if (channelVoice[std::size_t(ch)] == voice) return Mix_Playing(ch) ? ch : -1;
    return -1;
}

void SdlMixerAudio::StopVoice(VoiceId voice) {
    if (streams) streams->Stop(voice);
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_HaltChannel(ch);
}

void SdlMixerAudio::SetVoiceVolume(VoiceId voice, float volume) {
    if (streams) streams->SetVolume(voice, volume);
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

void SdlMixerAudio::SetVoicePaused(VoiceId voice, bool paused) {
    if (streams) streams->SetPaused(voice, paused);
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    if (paused)
        Mix_Pause(ch);
    else
        Mix_Resume(ch);
}

bool SdlMixerAudio::IsVoicePlaying(VoiceId voice) const {
    return ChannelOf(voice) >= 0 || (streams && voice != 0 && streams->IsPlaying(voice));
}

} // namespace platform
