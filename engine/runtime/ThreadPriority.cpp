#include "engine/runtime/ThreadPriority.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {

void ThreadPriority::Background() {
#if defined(__linux__)
    // On Linux a nice value belongs to the thread, so only this one gives way.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 19);
#endif
}

} // namespace engine
