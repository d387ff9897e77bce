/*
 * Works out a core count from two sources and keeps the smaller: the calling thread's affinity
 * mask and the CPU quotas of the process's cgroups. For the quotas it reads the cgroup paths from
 * /proc, walks from each folder up to the mount, and turns each limit it can read into whole
 * cores. Throughout, 0 means "no limit known", and only Measure turns that into a usable number.
 */
#include "engine/runtime/UsableCores.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {

namespace {
// False for a file that is absent or empty, which the callers take as no limit.
bool ReadLine(const std::string& path, std::string& line) {
    std::ifstream in(path);
    return bool(std::getline(in, line));
}

// The process's cgroups: controllers ("cpu,cpuacct", or empty for v2) with their paths.
std::vector<std::pair<std::string, std::string>> Cgroups() {
    std::vector<std::pair<std::string, std::string>> out;
    std::ifstream in("/proc/self/cgroup");
    std::string line;
    while (std::getline(in, line)) {
        // Splits at the first two colons only: "4:cpu,cpuacct:/a/b" gives "cpu,cpuacct" and
        // "/a/b", and "0::/a" gives an empty controller list.
        const std::size_t a = line.find(':'), b = a == std::string::npos ? a : line.find(':', a + 1);
        if (b == std::string::npos) continue;
        out.emplace_back(line.substr(a + 1, b - a - 1), line.substr(b + 1));
    }
    return out;
}

// `path` and each folder above it up to `root` (a limit on a parent holds for its children).
std::vector<std::string> Upwards(const std::string& root, std::string path) {
    // "/a/b" yields root/a/b, root/a and root. The path must begin with a slash, as the kernel
    // writes it, for the erase to find one each time.
    std::vector<std::string> dirs;
    while (!path.empty() && path != "/") {
        dirs.push_back(root + path);
        path.erase(path.rfind('/'));
    }
    dirs.push_back(root);
    return dirs;
}
} // namespace

int UsableCores::FromCpuMax(const std::string& text) {
    std::istringstream in(text);
    std::string quota;
    long long period = 0;
    if (!(in >> quota >> period) || quota == "max") return 0;
    char* end = nullptr;
    const long long q = std::strtoll(quota.c_str(), &end, 10);
    // Digits must fill the whole word; "150000x" is refused.
    if (end == quota.c_str() || *end != '\0') return 0;
    return FromCfs(q, period);
}

int UsableCores::FromCfs(long long quota, long long period) {
    if (quota <= 0 || period <= 0) return 0;
    // Rounds up: 150000 over 100000 is 249999 / 100000, so 2 cores.
    return int(std::max(1LL, (quota + period - 1) / period));
}

int UsableCores::FromAffinity() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
#endif
    return 0;
}

int UsableCores::FromCgroup() {
    int least = 0;
    // Keeps the tightest limit seen; a 0 is passed over so that it cannot win as the smallest.
    auto take = [&](int cores) {
        if (cores > 0) least = least == 0 ? cores : std::min(least, cores);
    };
    for (const auto& [controllers, path] : Cgroups()) {
        std::string line;
        if (controllers.empty()) {
            for (const std::string& dir : Upwards("/sys/fs/cgroup", path))
                if (ReadLine(dir + "/cpu.max", line)) take(FromCpuMax(line));
            continue;
        }
        // The added commas make the match a whole name, so "cpuset" is not taken for "cpu".
        if (("," + controllers + ",").find(",cpu,") == std::string::npos) continue;
        for (const char* mount : {"/sys/fs/cgroup/cpu,cpuacct", "/sys/fs/cgroup/cpu"})
            for (const std::string& dir : Upwards(mount, path)) {
                std::string quota, period;
                if (ReadLine(dir + "/cpu.cfs_quota_us", quota) &&
                    ReadLine(dir + "/cpu.cfs_period_us", period))
                    take(FromCfs(std::atoll(quota.c_str()), std::atoll(period.c_str())));
            }
    }
    return least;
}

int UsableCores::Measure() {
    int cores = FromAffinity();
    if (cores <= 0) cores = int(std::thread::hardware_concurrency());
    const int quota = FromCgroup();
    if (quota > 0) cores = std::min(cores, quota);
    // hardware_concurrency may itself return 0, hence the floor of 1.
    return std::max(1, cores);
}

int UsableCores::Count() {
    // Initialised once even if several threads ask together; later changes to affinity or quota
    // are not seen.
    static const int count = Measure();
    return count;
}

} // namespace engine
