#include "engine/audio/StreamMixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/StreamBuffer.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kChunkFrames = 2048;
constexpr float kHalfPi = 1.57079633f;
// Volume glides over 20 ms and a pause over 10 ms: quick to the ear, never a step.
constexpr float kVolumeStep = 1.f / (0.02f * float(StreamMixer::kSampleRate));
constexpr float kPauseStep = 1.f / (0.01f * float(StreamMixer::kSampleRate));
// Even a clip that asks for no fade gets this much, so starting and stopping never click.
constexpr float kShortestFade = 0.005f;

float Clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
}

float Toward(float from, float to, float step) {
    return from < to ? std::min(to, from + step) : std::max(to, from - step);
}
} // namespace

StreamMixer::StreamMixer(ReadAhead m) : mode(m) {
    scratch.resize(2 * 8192);
    retired.reserve(8);
    if (mode == ReadAhead::Worker) worker = std::thread([this] { WorkerLoop(); });
}

StreamMixer::~StreamMixer() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        quit = true;
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
}

StreamMixer::Voice* StreamMixer::Find(VoiceId id) {
    for (Voice& v : voices)
        if (v.id == id) return &v;
    return nullptr;
}

const StreamMixer::Voice* StreamMixer::Find(VoiceId id) const {
    for (const Voice& v : voices)
        if (v.id == id) return &v;
    return nullptr;
}

bool StreamMixer::Play(VoiceId id, const AudioClipPtr& clip, float volume) {
    if (mode == ReadAhead::Inline) ReleaseRetired();
    if (!clip || !clip->Streamed() || clip->channels != 2 || clip->sampleRate != kSampleRate) {
        Log::Warning("the music mixer plays only stereo 44.1 kHz streams; " +
                     (clip ? clip->name : "no clip") + " is not played");
        return false;
    }
    // The stream is opened here but makes nothing until the read-ahead asks for it.
    auto buffer = std::make_shared<StreamBuffer>(clip->openStream(), 2, int(kReadAheadSeconds * kSampleRate));
    Voice v;
    v.id = id;
    v.buffer = std::move(buffer);
    v.fadeFrames = std::max(1, int(std::max(clip->fadeSeconds, kShortestFade) * kSampleRate));
    v.volume = v.gain = Clamp01(volume);
    {
        std::lock_guard<std::mutex> lock(mutex);
        voices.push_back(std::move(v));
    }
    wake.notify_all();
    return true;
}

void StreamMixer::Stop(VoiceId id) {
    std::lock_guard<std::mutex> lock(mutex);
    Voice* v = Find(id);
    if (!v || v->stopping) return;
    // Out from the level it has reached: a voice stopped half-way through its fade-in falls
    // from where it is, not from full.
    v->fadePosition = v->fadePosition < v->fadeFrames ? v->fadeFrames - v->fadePosition : 0;
    v->stopping = true;
}

void StreamMixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard<std::mutex> lock(mutex);
    if (Voice* v = Find(id)) v->volume = Clamp01(volume);
}

void StreamMixer::SetPaused(VoiceId id, bool paused) {
    std::lock_guard<std::mutex> lock(mutex);
    if (Voice* v = Find(id)) v->paused = paused;
}

bool StreamMixer::IsPlaying(VoiceId id) const {
    std::lock_guard<std::mutex> lock(mutex);
    const Voice* v = Find(id);
    return v && !v->stopping;
}

int StreamMixer::VoiceCount() const {
    std::lock_guard<std::mutex> lock(mutex);
    return int(voices.size());
}

std::size_t StreamMixer::ResidentBytes() const {
    std::lock_guard<std::mutex> lock(mutex);
    std::size_t bytes = scratch.capacity() * sizeof(float);
    for (const Voice& v : voices)
        bytes += v.buffer->ResidentBytes();
    return bytes;
}

bool StreamMixer::MixVoice(Voice& v, float* out, int frames) {
    StreamBuffer& buffer = *v.buffer;
    if (mode == ReadAhead::Inline)
        while (buffer.Fill(kChunkFrames) > 0) {
        }
    if (!v.sounding) {
        if (v.stopping) return false; // stopped before it was ever heard
        if (buffer.Available() < std::min(int(kStartSeconds * kSampleRate), buffer.Capacity())) return true;
        v.sounding = true;
    }
    int want = frames;
    // A paused voice takes only the frames it needs to glide to silence, so it holds its place.
    if (v.paused) want = std::min(want, int(std::ceil(v.pauseGain / kPauseStep)));
    if (v.stopping) want = std::min(want, std::max(0, v.fadeFrames - v.fadePosition));
    if (want > 0) {
        if (scratch.size() < 2 * std::size_t(want)) scratch.resize(2 * std::size_t(want));
        int got = buffer.Take(scratch.data(), want);
        if (got < want) underruns.fetch_add(1);
        const float fadeScale = 1.f / float(v.fadeFrames);
        for (int i = 0; i < got; ++i) {
            float fade = 1.f;
            if (v.stopping) {
                fade = std::cos(kHalfPi * std::min(1.f, float(v.fadePosition) * fadeScale));
                ++v.fadePosition;
            } else if (v.fadePosition < v.fadeFrames) {
                fade = std::sin(kHalfPi * float(v.fadePosition) * fadeScale);
                ++v.fadePosition;
            }
            v.gain = Toward(v.gain, v.volume, kVolumeStep);
            v.pauseGain = Toward(v.pauseGain, v.paused ? 0.f : 1.f, kPauseStep);
            float g = fade * v.gain * v.pauseGain;
            out[2 * i] += g * scratch[2 * std::size_t(i)];
            out[2 * i + 1] += g * scratch[2 * std::size_t(i) + 1];
        }
    }
    if (v.stopping && (v.fadePosition >= v.fadeFrames || (v.paused && v.pauseGain <= 0.f))) return false;
    return true;
}

void StreamMixer::Mix(float* out, int frames) {
    std::fill(out, out + 2 * std::size_t(std::max(frames, 0)), 0.f);
    std::lock_guard<std::mutex> lock(mutex);
    for (auto it = voices.begin(); it != voices.end();) {
        if (MixVoice(*it, out, frames)) {
            ++it;
        } else {
            // Freeing a stream's memory is left to the other side, away from the audio thread.
            retired.push_back(std::move(it->buffer));
            it = voices.erase(it);
        }
    }
}

void StreamMixer::ReleaseRetired() {
    std::vector<std::shared_ptr<StreamBuffer>> gone;
    {
        std::lock_guard<std::mutex> lock(mutex);
        gone.swap(retired);
        retired.reserve(8);
    }
}

void StreamMixer::WorkerLoop() {
    std::unique_lock<std::mutex> lock(mutex);
    while (!quit) {
        std::vector<std::shared_ptr<StreamBuffer>> hungry;
        for (const Voice& v : voices)
            if (v.buffer->Free() >= kChunkFrames) hungry.push_back(v.buffer);
        lock.unlock();
        // One chunk a voice a wake: 46 ms of music every 10 ms keeps well ahead of playback,
        // and the synthesis is spread thin instead of taking a core in bursts while a frame
        // is being painted.
        for (auto& b : hungry)
            b->Fill(kChunkFrames);
        hungry.clear();
        lock.lock();
        std::vector<std::shared_ptr<StreamBuffer>> gone;
        gone.swap(retired);
        retired.reserve(8);
        lock.unlock();
        gone.clear();
        lock.lock();
        if (quit) break;
        wake.wait_for(lock, std::chrono::milliseconds(10));
    }
}

} // namespace engine
