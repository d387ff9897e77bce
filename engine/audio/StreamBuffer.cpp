/*
 * Passes audio frames from a filling thread to a taking thread without a lock. Both counters only
 * grow: their difference is what is ready to take, and each one modulo the capacity is a place in
 * the ring. Fill and Take each move the frames first and publish their counter afterwards.
 */
#include "engine/audio/StreamBuffer.h"

#include <algorithm>
#include <cstring>

namespace engine {

StreamBuffer::StreamBuffer(std::unique_ptr<AudioStream> s, int ch, int capacityFrames)
    : stream(std::move(s)), channels(std::max(ch, 1)), capacity(std::max(capacityFrames, 1)),
      ring(std::size_t(capacity) * std::size_t(channels), 0.f) {}

int StreamBuffer::Available() const {
    return int(written.load(std::memory_order_acquire) - taken.load(std::memory_order_acquire));
}

int StreamBuffer::Fill(int maxFrames) {
    std::int64_t w = written.load(std::memory_order_relaxed);
    int room = capacity - int(w - taken.load(std::memory_order_acquire));
    int frames = std::min(std::max(maxFrames, 0), room);
    for (int done = 0; done < frames;) {
        int at = int((w + done) % capacity);
        // A run ends at the ring's edge and the rest wraps: with capacity 8, w = 6 and 5 frames, 2
        // go in at 6, then 3 at 0.
        int run = std::min(frames - done, capacity - at);
        stream->Read(ring.data() + std::size_t(at) * std::size_t(channels), run);
        done += run;
    }
    // Release pairs with the acquire in Take, so the samples are visible before the count that
    // covers them.
    written.store(w + frames, std::memory_order_release);
    return frames;
}

int StreamBuffer::Take(float* out, int frames) {
    std::int64_t t = taken.load(std::memory_order_relaxed);
    int there = int(written.load(std::memory_order_acquire) - t);
    int n = std::min(std::max(frames, 0), there);
    for (int done = 0; done < n;) {
        int at = int((t + done) % capacity);
        int run = std::min(n - done, capacity - at);
        std::memcpy(out + std::size_t(done) * std::size_t(channels),
                    ring.data() + std::size_t(at) * std::size_t(channels),
                    std::size_t(run) * std::size_t(channels) * sizeof(float));
        done += run;
    }
    // Stored only after the copy, because Fill may overwrite these frames from here on.
    taken.store(t + n, std::memory_order_release);
    return n;
}

std::size_t StreamBuffer::ResidentBytes() const {
    return ring.size() * sizeof(float) + stream->ResidentBytes();
}

} // namespace engine
