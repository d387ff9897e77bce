#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Threads for work that must not hold up a frame, such as decoding pictures from files. A job's
// `work` runs on one of the pool's threads; its `done` runs afterwards on the thread that calls
// Poll (the main loop), so only `done` may touch the scene. Jobs start in the order they came.
//
// A headless run steps frames far faster than real time, so it calls FinishAllPending between
// frames: what a frame shows then does not depend on how fast the machine is.
//
// Where the build has no threads (the browser), the jobs run in Poll on the calling thread, a
// few milliseconds of them a call (at least one), so they still come without stalling a frame
// for long.
class WorkerPool {
  public:
    // `threads` 0 picks from the machine's cores (one or two: the renderer has threads too);
    // kInline runs the jobs in Poll, as a build without threads does.
    static constexpr int kInline = -1;
    explicit WorkerPool(int threads = 0);
    // Drops the jobs that have not started and waits for the running ones; no `done` runs.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Submit(std::function<void()> work, std::function<void()> done = {});
    // Runs the `done` of every job that has finished. Returns how many ran.
    int Poll();
    // Blocks until every submitted job's `work` has finished (their `done` waits for Poll).
    void WaitIdle();
    // Jobs submitted whose `done` has not run yet.
    std::size_t Outstanding() const;
    int ThreadCount() const { return int(threads.size()); }

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr bool kThreads = false;
#else
    static constexpr bool kThreads = true;
#endif
    // Without threads: how long one Poll spends on jobs once it has run one.
    static constexpr double kInlineMilliseconds = 4;

    // WaitIdle of every pool alive.
    static void FinishAllPending();

  private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };
    void Run();
    // Without threads: runs queued jobs here, all of them or until `budgetMs` is spent.
    void RunInline(double budgetMs);

    mutable std::mutex lock;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> queued;
    std::vector<std::function<void()>> finished;
    int running = 0;
    std::size_t outstanding = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};

} // namespace engine
