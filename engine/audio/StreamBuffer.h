#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioStream.h"

namespace engine {

// A stream read ahead into a ring of frames. One thread fills it and one takes from it, and
// neither ever waits for the other: the taker gets what is there.
class StreamBuffer {
  public:
    StreamBuffer(std::unique_ptr<AudioStream> stream, int channels, int capacityFrames);

    // Filling side: reads the stream into the free part of the ring, at most `maxFrames`.
    // Returns the frames added.
    int Fill(int maxFrames);
    // Taking side: copies up to `frames` frames out; returns how many there were.
    int Take(float* out, int frames);

    int Available() const;
    int Free() const { return capacity - Available(); }
    int Capacity() const { return capacity; }
    // The ring and what the stream holds.
    std::size_t ResidentBytes() const;

  private:
    std::unique_ptr<AudioStream> stream;
    int channels;
    int capacity;
    std::vector<float> ring;
    // Frames ever written and ever taken; each side writes only its own counter.
    std::atomic<std::int64_t> written{0};
    std::atomic<std::int64_t> taken{0};
};

} // namespace engine
