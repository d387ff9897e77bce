#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioStream.h"

namespace engine {

// A sound held in memory: interleaved float samples in -1..1. A streamed clip holds none:
// every voice that plays it opens a stream of its own, from the start.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 2;
    std::vector<float> samples;

    std::function<std::unique_ptr<AudioStream>()> openStream;
    // One pass of a streamed clip, in frames: what Length reports for it.
    long long streamFrames = 0;
    // A streamed voice fades in over this as it starts and out as it is stopped, so one piece
    // of music takes over from another without a gap or a click.
    float fadeSeconds = 0;

    bool Streamed() const { return bool(openStream); }
    float Length() const {
        if (channels <= 0 || sampleRate <= 0) return 0.f;
        if (Streamed()) return float(double(streamFrames) / sampleRate);
        return float(samples.size()) / float(channels * sampleRate);
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
