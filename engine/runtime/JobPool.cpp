#include "engine/runtime/JobPool.h"

#include <algorithm>

#include "engine/runtime/ThreadPriority.h"
#include "engine/runtime/UsableCores.h"

namespace engine {

int JobPool::SharedThreads() {
    return std::clamp(UsableCores::Count() + 1, 2, 6);
}

JobPool& JobPool::Shared() {
    // Never destroyed: a lane owned by another static may outlive any order of destruction.
    static JobPool* pool = new JobPool(SharedThreads());
    return *pool;
}

JobPool::JobPool(int threads) : maxThreads(std::size_t(std::max(0, threads))) {}

JobPool::~JobPool() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        queue.clear();
    }
    wake.notify_all();
    for (std::thread& t : threads)
        t.join();
}

JobPool::Lane::Lane(JobPool& p, int l) : pool(p), limit(std::max(1, l)) {}

JobPool::Lane::~Lane() {
    Close();
}

void JobPool::Lane::Post(std::function<void()> job) {
    bool runnable;
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        // While a frame paints the job waits; the paint's end wakes a thread for it.
        runnable = running < limit && pool.painting.load() == 0;
        pool.queue.push_back({this, std::move(job)});
        // Another thread when none is idle, up to the pool's size.
        if (pool.idle == 0 && pool.threads.size() < pool.maxThreads)
            pool.threads.emplace_back([p = &pool] { p->Run(); });
    }
    // A job behind its lane's limit waits for one of the lane's own to end.
    if (runnable) pool.wake.notify_one();
}

void JobPool::Lane::Close() {
    std::unique_lock<std::mutex> lock(pool.mutex);
    pool.queue.erase(
        std::remove_if(pool.queue.begin(), pool.queue.end(), [&](const Job& j) { return j.lane == this; }),
        pool.queue.end());
    pool.laneDone.wait(lock, [&] { return running == 0; });
}

JobPool::PaintScope::PaintScope(JobPool& p) : pool(p) {
    pool.painting.fetch_add(1);
}

JobPool::PaintScope::~PaintScope() {
    if (pool.painting.fetch_sub(1) != 1) return;
    std::lock_guard<std::mutex> lock(pool.mutex);
    // As many threads as there are jobs that may start now: each wake-up costs the frame on two
    // cores, so none is woken for nothing.
    int runnable = 0;
    for (const Job& j : pool.queue)
        if (runnable < pool.idle && j.lane->running < j.lane->limit) ++runnable;
    for (; runnable > 0; --runnable)
        pool.wake.notify_one();
}

std::deque<JobPool::Job>::iterator JobPool::Next() {
    if (painting.load() > 0) return queue.end();
    return std::find_if(queue.begin(), queue.end(),
                        [](const Job& j) { return j.lane->running < j.lane->limit; });
}

void JobPool::Run() {
    ThreadPriority::Background();
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        ++idle;
        // The job found is the one taken: a paint may begin between two looks at the queue.
        auto it = queue.end();
        wake.wait(lock, [&] { return stopping || (it = Next()) != queue.end(); });
        --idle;
        if (stopping) return;
        Job job = std::move(*it);
        queue.erase(it);
        ++job.lane->running;
        lock.unlock();
        // A job that throws has failed, not the pool (its lane's own bookkeeping is its own).
        try {
            job.work();
        } catch (...) {
        }
        lock.lock();
        --job.lane->running;
        laneDone.notify_all();
        // A job of this lane that waited for the room this one leaves is this thread's next: no
        // other thread is woken for it (on two cores that wake-up costs the frame).
    }
}

} // namespace engine
