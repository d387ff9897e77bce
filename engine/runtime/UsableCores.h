#pragma once
#include <string>

namespace engine {

// How many cores this process may keep busy: the CPUs its affinity mask allows, fewer when a
// cgroup quota allows less time (a container limited to two cores on a large machine). The
// thread pools (the engine's workers, the art workers, the painting helpers) are sized from it;
// std::thread::hardware_concurrency() counts every core of the machine and knows neither limit.
class UsableCores {
  public:
    // At least 1; worked out once, for the thread that first asks (the main thread at start).
    static int Count();
    // Worked out now, for the calling thread.
    static int Measure();

    // The cores a quota grants, rounded up: cgroup v2's cpu.max ("max 100000", "150000 100000"),
    // or v1's quota and period in microseconds (a quota <= 0 is no limit). 0 for no limit or
    // text that says nothing usable.
    static int FromCpuMax(const std::string& cpuMax);
    static int FromCfs(long long quotaMicros, long long periodMicros);

  private:
    static int FromAffinity();
    static int FromCgroup();
};

} // namespace engine
