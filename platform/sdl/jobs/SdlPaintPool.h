#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// A few threads that paint bands of a region at the same time. Every pixel is still computed
// by the same loop from its own position, so the picture is the same with any number of them.
// The caller never sleeps on the helpers: it takes bands itself, and helpers that are awake
// join in; one that has gone to sleep wakes for the next job. Waking a sleeping thread can
// take milliseconds on a busy or virtual machine, which is the whole frame budget.
// This is the in-frame lane beside the engine's JobPool: its helpers keep the frame's priority
// and spin between bands, where the pool's threads run at a background one and sleep.
class SdlPaintPool {
  public:
    // The pool the software painter uses: up to five helpers, fewer on smaller machines (five
    // rather than three cut the worst full repaints by about a third at 1920x1080).
    static SdlPaintPool& Shared();

    explicit SdlPaintPool(int helpers);
    ~SdlPaintPool();
    SdlPaintPool(const SdlPaintPool&) = delete;
    SdlPaintPool& operator=(const SdlPaintPool&) = delete;

    // Calls fn(0) .. fn(count - 1), spread over the helpers and the calling thread, and returns
    // when all are done. Not to be called from two threads at once.
    void Run(int count, const std::function<void(int)>& fn);
    // Wakes the helpers that have gone to sleep, so they are up when the painting starts:
    // called as a frame begins to be gathered, it hides the wake-up behind that work.
    void WakeUp();
    // How many threads may paint at once, the caller included.
    int Width() const { return active.load() + 1; }
    // Uses only `helpers` of the threads (0: the caller alone), for measuring.
    void Limit(int helpers);

  private:
    void Work(int index);
    // Runs tasks of job `generation` until none are left.
    void Help(std::uint32_t generation);

    std::vector<std::thread> threads;
    // The job's generation (high half) and its next task (low half), changed in one step so a
    // helper can never take a task of one job with the function of another.
    std::atomic<std::uint64_t> state{0};
    std::atomic<const std::function<void(int)>*> job{nullptr};
    std::atomic<int> count{0}, unfinished{0}, active{0};
    std::uint32_t generation = 0;
    std::atomic<bool> stopping{false};
    std::mutex sleepMutex;
    std::condition_variable wake;
    int sleepers = 0;
    std::uint64_t wakeUps = 0; // under sleepMutex
};

} // namespace platform
