#pragma once
#include <cstddef>

namespace engine {

// Sound that is made while it plays: music far too long to hold in memory whole. A stream
// never runs dry; past the end of one pass it goes on with the next.
class AudioStream {
  public:
    virtual ~AudioStream() = default;
    // Writes the next `frames` frames, interleaved in the clip's channel count. Called from one
    // thread at a time, though not always the same one.
    virtual void Read(float* out, int frames) = 0;
    // Memory the stream holds now (its voices, its score, its delay lines); safe to ask from
    // any thread while another reads.
    virtual std::size_t ResidentBytes() const { return 0; }
};

} // namespace engine
