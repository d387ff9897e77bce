/*
 * Checks how many cores the program may use, from cgroup quota values and, on Linux, from a
 * thread's real CPU affinity. In the quota functions 0 means "no limit".
 */
#include <doctest/doctest.h>

#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

#include "engine/runtime/UsableCores.h"

using engine::UsableCores;

TEST_CASE("a cgroup quota grants its cores rounded up; no quota or a garbled one is no limit") {
    struct Case {
        const char* cpuMax;
        int cores;
    };
    // The text is quota, then period: 150000 / 100000 is 1.5 and rounds up to 2, and 50000 /
    // 100000 rounds up to 1. A zero period or a negative quota counts as no limit.
    const Case cases[] = {{"max 100000", 0},   {"200000 100000", 2},   {"150000 100000", 2},
                          {"50000 100000", 1}, {"100000 100000\n", 1}, {"", 0},
                          {"max", 0},          {"abc 100000", 0},      {"200000 0", 0},
                          {"-1 100000", 0}};
    for (const Case& c : cases) {
        CAPTURE(c.cpuMax);
        CHECK(UsableCores::FromCpuMax(c.cpuMax) == c.cores);
    }
    CHECK(UsableCores::FromCfs(-1, 100000) == 0);
    CHECK(UsableCores::FromCfs(300000, 100000) == 3);
}

#if defined(__linux__)
TEST_CASE("a thread pinned to one core may use one, whatever the machine has") {
    int seen = 0;
    // Pinning applies to the calling thread, so a separate one keeps the other tests unpinned.
    std::thread t([&] {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        REQUIRE(sched_getaffinity(0, sizeof allowed, &allowed) == 0);
        int first = 0;
        // Core 0 may itself be closed to this process, so the first allowed core is looked up.
        while (!CPU_ISSET(first, &allowed))
            ++first;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        REQUIRE(sched_setaffinity(0, sizeof one, &one) == 0);
        seen = UsableCores::Measure();
    });
    t.join();
    CHECK(seen == 1);
    CHECK(UsableCores::Count() >= 1);
    CHECK(UsableCores::Count() <= int(std::thread::hardware_concurrency()));
}
#endif
