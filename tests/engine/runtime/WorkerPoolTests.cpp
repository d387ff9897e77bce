/*
 * Checks how WorkerPool splits a job in two: the work runs on a worker, or inside Poll for a pool
 * without threads, and the done runs on the thread that calls Poll. WaitIdle and FinishAllPending
 * wait for work, and a Poll must follow before a done's effect is checked. Counters touched by
 * workers are atomic; those touched only by dones are plain.
 */
#include <doctest/doctest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/runtime/WorkerPool.h"

using engine::WorkerPool;

TEST_CASE("a job's work runs on a worker and its done on the thread that polls, after the work") {
    WorkerPool pool(2);
    const std::thread::id main = std::this_thread::get_id();
    std::vector<int> order;
    std::thread::id workedOn, doneOn;
    std::atomic<bool> worked{false};
    pool.Submit(
        [&] {
            workedOn = std::this_thread::get_id();
            worked = true;
        },
        [&] {
            doneOn = std::this_thread::get_id();
            order.push_back(worked ? 1 : 0);
        });
    // A job stays outstanding until its done has run, so this holds even if the worker has already
    // finished.
    CHECK(pool.Outstanding() == 1);
    pool.WaitIdle();
    CHECK(order.empty()); // nothing runs on this thread before a Poll
    CHECK(pool.Poll() == 1);
    CHECK(order == std::vector<int>{1});
    CHECK(workedOn != main);
    CHECK(doneOn == main);
    CHECK(pool.Outstanding() == 0);
    CHECK(pool.Poll() == 0);
}

TEST_CASE("FinishAllPending waits for every pool; a job that throws still gets its done") {
    WorkerPool a(1), b(2);
    std::atomic<int> finished{0};
    for (int i = 0; i < 10; ++i) {
        a.Submit([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++finished;
        });
        b.Submit([&] { ++finished; });
    }
    int dones = 0;
    // Not counted in finished, which stays at 2 x 10 = 20. The exception must not end the worker
    // or cost the job its done.
    b.Submit([] { throw std::runtime_error("bad picture"); }, [&] { ++dones; });
    WorkerPool::FinishAllPending();
    CHECK(finished == 20);
    a.Poll();
    b.Poll();
    CHECK(dones == 1);
}

TEST_CASE("a pool going away drops the jobs that have not started and runs no done") {
    std::atomic<int> started{0};
    int dones = 0;
    {
        WorkerPool pool(1);
        // One thread would need at least 50 x 2 ms to start and finish them all, and the pool goes
        // away right after the last Submit.
        for (int i = 0; i < 50; ++i)
            pool.Submit(
                [&] {
                    ++started;
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                },
                [&] { ++dones; });
    }
    CHECK(started < 50);
    CHECK(dones == 0);
    WorkerPool::FinishAllPending(); // the pool that went is no longer waited for
}

TEST_CASE("without threads the jobs run in Poll on the calling thread, a few milliseconds of them a call") {
    WorkerPool pool(WorkerPool::kInline);
    CHECK(pool.ThreadCount() == 0);
    const std::thread::id main = std::this_thread::get_id();
    int worked = 0, done = 0;
    bool elsewhere = false;
    for (int i = 0; i < 20; ++i)
        pool.Submit(
            [&] {
                elsewhere |= std::this_thread::get_id() != main;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                ++worked;
            },
            [&] { ++done; });
    CHECK(worked == 0); // nothing runs before a Poll
    // The jobs sleep at least 40 ms together, well over one call's share. How many fit depends on
    // the machine, so only the bounds are checked.
    const int first = pool.Poll();
    CHECK(first >= 1);
    CHECK(first < 20); // not all of them in one call
    CHECK(worked == first);
    CHECK(done == first);
    WorkerPool::FinishAllPending(); // a headless run between frames: every job now
    CHECK(worked == 20);
    pool.Poll();
    CHECK(done == 20);
    CHECK_FALSE(elsewhere);
}
