#include "engine/runtime/ThreadPriority.h"

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace engine {

#if defined(__linux__) && defined(SYS_sched_setattr)
namespace {
// The kernel's own layout (linux/sched/types.h), which the C library may not declare.
struct SchedAttr {
    std::uint32_t size;
    std::uint32_t policy;
    std::uint64_t flags;
    std::int32_t nice;
    std::uint32_t priority;
    std::uint64_t runtime, deadline, period;
};
// A background thread's time slice: the scheduler gives a nice thread as long a slice as any
// (3 ms on a large machine), only less often, and one slice taken from a frame's thread is a
// hitch. In short slices the same share of the time holds up a frame for a tenth of a millisecond.
constexpr std::uint64_t kSliceNs = 100 * 1000;
} // namespace
#endif

void ThreadPriority::Background() {
#if defined(__linux__)
    const auto self = pid_t(syscall(SYS_gettid));
    // On Linux a nice value belongs to the thread, so only this one gives way.
    setpriority(PRIO_PROCESS, id_t(self), 19);
#if defined(SYS_sched_setattr)
    // A kernel without slices of one's choosing refuses this, and the thread keeps nice 19.
    SchedAttr attr{};
    attr.size = sizeof attr;
    attr.policy = SCHED_OTHER;
    attr.nice = 19;
    attr.runtime = kSliceNs;
    syscall(SYS_sched_setattr, self, &attr, 0u);
#endif
#endif
}

} // namespace engine
