#include "engine/runtime/ThreadPriority.h"

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {

void ThreadPriority::Background() {
#if defined(__linux__)
    // On Linux a policy and a nice value belong to the thread, so only this one gives way. An
    // idle-class thread runs only on a core nothing else wants and is taken off at once when a
    // frame's thread wakes: a nice one still gets whole time slices in the middle of a frame,
    // which on two cores left the frame waiting milliseconds for a painting helper.
    const pid_t tid = pid_t(syscall(SYS_gettid));
    sched_param none{};
    if (sched_setscheduler(tid, SCHED_IDLE, &none) != 0) setpriority(PRIO_PROCESS, id_t(tid), 19);
#endif
}

} // namespace engine
