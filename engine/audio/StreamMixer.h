#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class StreamBuffer;

// Mixes the voices of streamed clips (the music) into one stereo output at 44.1 kHz. A voice
// fades in as it starts and out once it is stopped, so a new piece takes over from the last
// with no gap; volume and pause glide instead of stepping, so neither clicks. The streams are
// read ahead on a worker thread: the thread that mixes never synthesises.
//
// Play, Stop and the setters come from the main thread, Mix from the audio thread.
class StreamMixer {
  public:
    static constexpr int kSampleRate = 44100;
    static constexpr float kReadAheadSeconds = 1.5f;
    // A voice waits for this much read-ahead before it sounds, so it never starts starved.
    static constexpr float kStartSeconds = 0.2f;

    enum class ReadAhead {
        Worker, // a thread of the mixer's own keeps every stream ahead
        Inline, // Mix reads the streams itself (tests and offline rendering)
    };

    explicit StreamMixer(ReadAhead mode = ReadAhead::Worker);
    ~StreamMixer();
    StreamMixer(const StreamMixer&) = delete;
    StreamMixer& operator=(const StreamMixer&) = delete;

    // False (with a warning) for a clip that is not a stereo 44.1 kHz stream.
    bool Play(VoiceId id, const AudioClipPtr& clip, float volume);
    // Starts the voice's fade-out; it is gone once the fade is over.
    void Stop(VoiceId id);
    void SetVolume(VoiceId id, float volume);
    void SetPaused(VoiceId id, bool paused);
    // Started and not stopped (a paused voice is still on).
    bool IsPlaying(VoiceId id) const;

    // Writes `frames` stereo frames: the sum of every voice.
    void Mix(float* out, int frames);

    // Voices still sounding, fading ones included.
    int VoiceCount() const;
    std::size_t ResidentBytes() const;
    // Times a sounding voice found its read-ahead empty.
    long long Underruns() const { return underruns.load(); }

  private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<StreamBuffer> buffer;
        int fadeFrames = 1;
        int fadePosition = 0; // frames into the fade in, or into the fade out once stopping
        bool stopping = false;
        bool sounding = false; // had its start's read-ahead
        bool paused = false;
        float volume = 1, gain = 1; // target and current volume
        float pauseGain = 1;
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    // Adds one voice's frames to out; false once it has faded out.
    bool MixVoice(Voice& v, float* out, int frames);
    void WorkerLoop();
    void ReleaseRetired();

    ReadAhead mode;
    mutable std::mutex mutex;
    std::vector<Voice> voices;
    std::vector<float> scratch;
    std::vector<std::shared_ptr<StreamBuffer>> retired; // faded out, to be freed off the audio thread
    std::atomic<long long> underruns{0};

    std::condition_variable wake;
    bool quit = false;
    std::thread worker;
};

} // namespace engine
