#include <doctest/doctest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/runtime/JobPool.h"

using engine::JobPool;

namespace {
// A gate jobs wait at until it opens.
struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    void Wait() {
        std::unique_lock<std::mutex> l(m);
        cv.wait(l, [&] { return open; });
    }
    void Open() {
        {
            std::lock_guard<std::mutex> l(m);
            open = true;
        }
        cv.notify_all();
    }
};

// Waits up to two seconds for `done`.
template <class F> bool Within(F done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}
} // namespace

TEST_CASE("a lane runs no more of its jobs at once than its limit, and a full lane holds up no other") {
    JobPool pool(4);
    Gate gate;
    std::atomic<int> running{0}, most{0}, other{0};
    {
        JobPool::Lane art(pool, 2), text(pool, 1);
        for (int i = 0; i < 6; ++i)
            art.Post([&] {
                const int now = ++running;
                for (int m = most; now > m && !most.compare_exchange_weak(m, now);) {
                }
                gate.Wait();
                --running;
            });
        // Posted behind six waiting art jobs, it starts while they wait.
        text.Post([&] { ++other; });
        CHECK(Within([&] { return other == 1 && running == 2; }));
        CHECK(most == 2);
        gate.Open();
    } // the lanes wait for their jobs as they go
    CHECK(running == 0);
    CHECK(most == 2);
}

TEST_CASE("closing a lane drops its jobs not started and waits for the running one") {
    JobPool pool(1);
    JobPool::Lane lane(pool, 1);
    Gate gate;
    std::atomic<int> started{0}, finished{0};
    for (int i = 0; i < 5; ++i)
        lane.Post([&] {
            ++started;
            gate.Wait();
            ++finished;
        });
    REQUIRE(Within([&] { return started == 1; }));
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.Open();
    });
    lane.Close();
    CHECK(finished == 1); // Close returned only after the running job ended
    opener.join();
    // The lane goes on taking work after a Close.
    lane.Post([&] { ++finished; });
    CHECK(Within([&] { return finished == 2; }));
    CHECK(started == 1);
}

TEST_CASE("while a frame paints no job starts; a running one ends, and the waiting ones start after") {
    JobPool pool(2);
    JobPool::Lane lane(pool, 2);
    Gate gate;
    std::atomic<int> started{0}, finished{0};
    auto job = [&](bool waits) {
        return [&, waits] {
            ++started;
            if (waits) gate.Wait();
            ++finished;
        };
    };
    lane.Post(job(true));
    REQUIRE(Within([&] { return started == 1; }));
    {
        JobPool::PaintScope frame(pool);
        lane.Post(job(false));
        lane.Post(job(false));
        {
            JobPool::PaintScope photo(pool); // nested: the frame's still holds after it
        }
        gate.Open();
        CHECK(Within([&] { return finished == 1; })); // the job under way went on to its end
        // A free thread and a lane with room: only the paint holds them back.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        CHECK(started == 1);
    }
    CHECK(Within([&] { return finished == 3; }));
    CHECK(started == 3);
}

TEST_CASE("paints that begin and end while jobs come in lose no job and take none twice") {
    // A paint may begin between a thread waking for a job and taking it: the one found is taken.
    JobPool pool(4);
    JobPool::Lane lane(pool, 4);
    std::atomic<bool> posting{true};
    std::thread painter([&] {
        while (posting) {
            JobPool::PaintScope frame(pool);
            std::this_thread::yield();
        }
    });
    constexpr int kJobs = 20000;
    std::atomic<int> ran{0};
    for (int i = 0; i < kJobs; ++i)
        lane.Post([&] { ++ran; });
    posting = false;
    painter.join();
    CHECK(Within([&] { return ran == kJobs; }));
    CHECK(ran == kJobs);
}
