#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The process's background threads: one pool for all the work that must not hold up a frame
// (art rasterised ahead, lines of text, the album's pictures read and decoded, pictures freed).
// Each kind of work has a Lane, with a limit on how many of its jobs run at once; jobs start in
// the order they were posted, passing over a lane at its limit, so a busy lane never holds up
// the others while threads are free. The threads start as work comes, up to Threads(), and run
// at a background priority, so the frame's own thread always comes first.
//
// The painting helpers that share a frame's bands are not in it: they wait between the bands
// of one frame spinning, at the frame's priority (the platform's paint lane). While a frame
// paints (a PaintScope), no job starts: a background priority still takes whole time slices,
// and on two cores one taken from a painting helper holds up the frame. Only for the paint: a
// pool that stood aside for longer would get no time at all beside other busy processes.
class JobPool {
  public:
    // The pool every lane uses unless given another: a thread for each core the process may use
    // and one more (the text lane beside a full art lane), at least two, at most six.
    static JobPool& Shared();
    static int SharedThreads();

    explicit JobPool(int threads);
    // Every lane must be gone first.
    ~JobPool();
    JobPool(const JobPool&) = delete;
    JobPool& operator=(const JobPool&) = delete;
    int Threads() const { return int(maxThreads); }

    class Lane {
      public:
        // `limit`: how many of this lane's jobs run at once (at least 1).
        Lane(JobPool& pool, int limit);
        // Drops its jobs that have not started and waits for its running ones.
        ~Lane();
        Lane(const Lane&) = delete;
        Lane& operator=(const Lane&) = delete;
        void Post(std::function<void()> job);
        // Drops the jobs not started and waits for the running ones; the lane stays usable.
        void Close();
        int Limit() const { return limit; }

      private:
        friend class JobPool;
        JobPool& pool;
        const int limit;
        int running = 0; // under the pool's mutex
    };

    // While one lives, no job of the pool starts (those running go on to their end, and a
    // thread that had found its job as the scope began still takes it); as the last one ends,
    // the jobs that waited start. May be nested, and held on any thread but the pool's own.
    class PaintScope {
      public:
        explicit PaintScope(JobPool& pool);
        ~PaintScope();
        PaintScope(const PaintScope&) = delete;
        PaintScope& operator=(const PaintScope&) = delete;

      private:
        JobPool& pool;
    };

  private:
    struct Job {
        Lane* lane;
        std::function<void()> work;
    };
    void Run();
    // The first queued job whose lane has room, or queue.end(); none while a frame paints.
    std::deque<Job>::iterator Next();

    std::mutex mutex;
    std::condition_variable wake, laneDone;
    std::deque<Job> queue;
    std::vector<std::thread> threads;
    const std::size_t maxThreads;
    int idle = 0;
    bool stopping = false;
    // PaintScopes alive: read by the threads under the mutex, changed without it as a frame
    // begins to paint (the end takes the mutex, so no thread sleeps through it).
    std::atomic<int> painting{0};
};

} // namespace engine
