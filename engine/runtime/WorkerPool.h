#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/runtime/JobPool.h"

namespace engine {

// Work that must not hold up a frame, such as decoding pictures from files, on a lane of the
// process's job pool (JobPool::Shared()). A job's `work` runs on one of the pool's threads;
// its `done` runs afterwards on the thread that calls Poll (the main loop), so only `done` may
// touch the scene. Jobs start in the order they came.
//
// A headless run steps frames far faster than real time, so it calls FinishAllPending between
// frames: what a frame shows then does not depend on how fast the machine is.
//
// Where the build has no threads (the browser), the jobs run in Poll on the calling thread, a
// few milliseconds of them a call (at least one), so they still come without stalling a frame
// for long.
class WorkerPool {
  public:
    // `threads`: how many of its jobs run at once; 0 picks from the machine's cores (one or two:
    // the art has the pool too); kInline runs the jobs in Poll, as a build without threads does.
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
    int ThreadCount() const { return lane ? lane->Limit() : 0; }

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
    // One job of the queue, on a thread of the pool.
    void Turn();
    // Without threads: runs queued jobs here, all of them or until `budgetMs` is spent.
    void RunInline(double budgetMs);

    mutable std::mutex lock;
    std::condition_variable idle;
    std::deque<Job> queued;
    std::vector<std::function<void()>> finished;
    int running = 0;
    std::size_t outstanding = 0;
    bool stopping = false;
    std::unique_ptr<JobPool::Lane> lane; // null: the jobs run in Poll
};

} // namespace engine
