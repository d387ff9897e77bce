#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/StreamMixer.h"

struct Mix_Chunk;
struct _SDL_AudioStream;

namespace platform {

// The engine's audio through SDL_mixer. Every voice gets a mixer channel of its own (32 of
// them), so effects overlap, each looping source keeps its own channel, and a voice's volume
// is its channel's. Streamed clips (the music) are mixed by an engine::StreamMixer into the
// mixer's music hook, read ahead on its worker. Without an audio device one error is logged and
// every voice is silent.
class SdlMixerAudio : public engine::AudioBackend {
  public:
    static constexpr int kChannels = 32;

    SdlMixerAudio() = default;
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    // False (logged once) when there is no device; the backend then stays silent.
    bool Open();
    bool IsOpen() const { return open; }

    engine::VoiceId PlayVoice(const engine::AudioClipPtr& clip, float volume, bool loop,
                              const std::string& source) override;
    engine::VoiceId PlayOneShot(const engine::AudioClipPtr& clip, float volume,
                                const std::string& source) override;
    void StopVoice(engine::VoiceId voice) override;
    void SetVoiceVolume(engine::VoiceId voice, float volume) override;
    void SetVoicePaused(engine::VoiceId voice, bool paused) override;
    bool IsVoicePlaying(engine::VoiceId voice) const override;

  private:
    Mix_Chunk* Chunk(const engine::AudioClipPtr& clip);
    engine::VoiceId Start(const engine::AudioClipPtr& clip, float volume, bool loop);
    engine::VoiceId StartStreamed(const engine::AudioClipPtr& clip, float volume);
    // SDL_mixer's music hook, on the audio thread: the streamed voices in the device's format.
    static void MixStreams(void* self, std::uint8_t* stream, int bytes);
    // The channel still playing this voice, or -1.
    int ChannelOf(engine::VoiceId voice) const;

    struct ClipChunk {
        std::weak_ptr<const engine::AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
        std::vector<std::uint8_t> bytes;
    };
    bool open = false;
    bool failureLogged = false;
    int deviceRate = 44100;
    std::uint16_t deviceFormat = 0;
    int deviceChannels = 2;
    std::map<const engine::AudioClip*, ClipChunk> chunks;
    std::vector<engine::VoiceId> channelVoice = std::vector<engine::VoiceId>(kChannels, 0);
    engine::VoiceId nextVoice = 0;
    std::unique_ptr<engine::StreamMixer> streams;
    _SDL_AudioStream* streamConverter = nullptr;
    std::vector<float> streamBlock;
};

} // namespace platform
