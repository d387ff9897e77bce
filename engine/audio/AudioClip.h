#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: interleaved float samples in -1..1.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 2;
    std::vector<float> samples;

    float Length() const {
        return channels > 0 && sampleRate > 0 ? float(samples.size()) / float(channels * sampleRate) : 0.f;
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
