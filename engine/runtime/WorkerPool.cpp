/*
 * Queues pairs of callbacks: `work` runs on a shared pool's lane or, without a lane, inside Poll,
 * and `done` runs later in the thread that polls. Submit stores the pair and posts a Turn; Turn
 * takes the front job, runs it and moves its `done` to the finished list, which Poll empties. One
 * mutex guards the queues and counts, and no callback runs while it is held. A separate locked
 * registry of live pools serves FinishAllPending.
 */
#include "engine/runtime/WorkerPool.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <set>

#include "engine/object/Guarded.h"
#include "engine/runtime/UsableCores.h"

namespace engine {
namespace {

std::mutex& PoolsLock() {
    static std::mutex lock;
    return lock;
}
std::set<WorkerPool*>& Pools() {
    static std::set<WorkerPool*> pools;
    return pools;
}

} // namespace

WorkerPool::WorkerPool(int count) {
    // A quarter of the cores, held to one or two: 4 cores give 1, 8 or more give 2. A negative
    // count skips the lane, and the jobs then run in Poll.
    if (count == 0) count = std::clamp(UsableCores::Count() / 4, 1, 2);
    if (kThreads && count > 0) lane = std::make_unique<JobPool::Lane>(JobPool::Shared(), count);
    std::lock_guard<std::mutex> guard(PoolsLock());
    Pools().insert(this);
}

WorkerPool::~WorkerPool() {
    {
        // Leaving the registry comes first: FinishAllPending holds this lock while it waits, so a
        // pool cannot go away under it.
        std::lock_guard<std::mutex> guard(PoolsLock());
        Pools().erase(this);
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        stopping = true;
        queued.clear();
    }
    // Called without the mutex, because a running Turn needs it to record its end before Close can
    // return.
    if (lane) lane->Close();
}

void WorkerPool::Submit(std::function<void()> work, std::function<void()> done) {
    {
        std::lock_guard<std::mutex> guard(lock);
        queued.push_back({std::move(work), std::move(done)});
        ++outstanding;
    }
    if (lane) lane->Post([this] { Turn(); });
}

// Takes whichever job is at the front, not necessarily the one whose Submit posted this turn;
// there is one turn for each job, so none is left over.
void WorkerPool::Turn() {
    Job job;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (stopping || queued.empty()) return;
        job = std::move(queued.front());
        queued.pop_front();
        ++running;
    }
    // A job that throws has failed, not the pool: its `done` still runs, to see the result.
    try {
        if (job.work) job.work();
    } catch (...) {
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        // Stored under the same lock that lowers `running`, so when WaitIdle returns, each `done`
        // is already there for Poll. With two threads the list is in order of finishing, not of
        // submitting.
        finished.push_back(std::move(job.done));
        --running;
    }
    idle.notify_all();
}

void WorkerPool::RunInline(double budgetMs) {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        Job job;
        {
            std::lock_guard<std::mutex> guard(lock);
            if (queued.empty()) return;
            job = std::move(queued.front());
            queued.pop_front();
        }
        try {
            if (job.work) job.work();
        } catch (...) {
        }
        {
            std::lock_guard<std::mutex> guard(lock);
            finished.push_back(std::move(job.done));
        }
        // Checked after a job, so at least one runs: with a budget of 4 ms and jobs of 3 ms, two
        // run.
        if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >=
            budgetMs)
            return;
    }
}

int WorkerPool::Poll() {
    if (!lane) RunInline(kInlineMilliseconds);
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard<std::mutex> guard(lock);
        // Swapped out so the callbacks run unlocked and may call Submit; `outstanding` drops for
        // the whole batch before the first one runs.
        ready.swap(finished);
        outstanding -= ready.size();
    }
    for (auto& done : ready)
        if (done) Guarded("worker job", done);
    return int(ready.size());
}

void WorkerPool::WaitIdle() {
    if (!lane) {
        // A budget no run can spend, so only an empty queue ends the loop.
        RunInline(1e300);
        return;
    }
    std::unique_lock<std::mutex> guard(lock);
    idle.wait(guard, [this] { return stopping || (queued.empty() && running == 0); });
}

std::size_t WorkerPool::Outstanding() const {
    std::lock_guard<std::mutex> guard(lock);
    return outstanding;
}

void WorkerPool::FinishAllPending() {
    std::lock_guard<std::mutex> guard(PoolsLock());
    for (WorkerPool* pool : Pools())
        pool->WaitIdle();
}

} // namespace engine
