#include "platform/sdl/jobs/SdlPaintPool.h"

#include "platform/sdl/jobs/SdlInlineWork.h"

#include <algorithm>
#include <chrono>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/runtime/UsableCores.h"

namespace platform {

namespace {
// How long an idle helper keeps looking for the next job before it sleeps: long enough for the
// next band job of the same frame; the next frame wakes it as it begins (FrameBegins), so on a
// phone with two cores it does not burn one between frames.
constexpr auto kStayAwake = std::chrono::microseconds(300);
// How long the caller spins for a helper's last band before it gives its core away in turns:
// longer than a band of a full repaint takes a running helper.
constexpr auto kSpinForHelper = std::chrono::microseconds(200);
// The task half of `state` once a job is over: no task number reaches it.
constexpr std::uint32_t kClosed = 0xffffffffu;

inline void Pause() {
#if defined(__SSE2__)
    _mm_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

std::uint64_t State(std::uint32_t generation, std::uint32_t task) {
    return (std::uint64_t(generation) << 32) | task;
}
} // namespace

SdlPaintPool& SdlPaintPool::Shared() {
    static SdlPaintPool pool(SdlInlineWork::kThreads ? std::clamp(engine::UsableCores::Count() - 1, 0, 5)
                                                     : 0);
    return pool;
}

SdlPaintPool::SdlPaintPool(int helpers) : active(std::max(0, helpers)) {
    state = State(0, kClosed);
    for (int i = 0; i < active; ++i)
        threads.emplace_back([this, i] { Work(i); });
}

SdlPaintPool::~SdlPaintPool() {
    {
        std::lock_guard<std::mutex> lock(sleepMutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& t : threads)
        t.join();
}

void SdlPaintPool::WakeUp() {
    std::lock_guard<std::mutex> lock(sleepMutex);
    if (sleepers == 0) return;
    ++wakeUps;
    wake.notify_all();
}

void SdlPaintPool::Limit(int helpers) {
    active = std::clamp(helpers, 0, int(threads.size()));
}

void SdlPaintPool::Help(std::uint32_t gen) {
    for (;;) {
        std::uint64_t s = state.load(std::memory_order_acquire);
        const std::uint32_t task = std::uint32_t(s);
        if (std::uint32_t(s >> 32) != gen || task == kClosed || int(task) >= count.load()) return;
        const std::function<void(int)>* fn = job.load();
        // Taking the task only succeeds while the job is still the one `fn` belongs to.
        if (!state.compare_exchange_weak(s, s + 1, std::memory_order_acq_rel)) continue;
        (*fn)(int(task));
        unfinished.fetch_sub(1, std::memory_order_acq_rel);
    }
}

void SdlPaintPool::Run(int n, const std::function<void(int)>& fn) {
    if (n <= 0) return;
    if (active.load() == 0 || n == 1) {
        for (int i = 0; i < n; ++i)
            fn(i);
        return;
    }
    const std::uint32_t gen = ++generation;
    job = &fn;
    count = n;
    unfinished = n;
    state.store(State(gen, 0), std::memory_order_release);
    {
        std::lock_guard<std::mutex> lock(sleepMutex);
        if (sleepers > 0) wake.notify_all();
    }
    Help(gen);
    // The last bands are a helper's, moments from done, so they are waited for spinning. Not
    // for long: a helper woken while a worker's long job held the other core was queued on this
    // one, behind the spin that waits for it, until the time slice ended (milliseconds on two
    // cores). The workers' short slices and the paint's hold on the pool make a yield cheap.
    const auto spinUntil = std::chrono::steady_clock::now() + kSpinForHelper;
    for (std::uint32_t spins = 0; unfinished.load(std::memory_order_acquire) > 0;) {
        if (++spins % 64 != 0 || std::chrono::steady_clock::now() < spinUntil)
            Pause();
        else
            std::this_thread::yield();
    }
    state.store(State(gen, kClosed), std::memory_order_release);
}

void SdlPaintPool::Work(int index) {
    std::uint32_t seen = std::uint32_t(state.load() >> 32);
    auto idleSince = std::chrono::steady_clock::now();
    auto current = [&] { return std::uint32_t(state.load(std::memory_order_acquire) >> 32); };
    std::uint32_t spins = 0;
    while (!stopping.load()) {
        const std::uint32_t gen = current();
        if (gen != seen) {
            seen = gen;
            if (index < active.load()) Help(gen);
            idleSince = std::chrono::steady_clock::now();
            continue;
        }
        // Spinning without giving the core away: a yield hands it to the art workers, which
        // then hold it for a time slice when the next job wants it. The clock is read only now
        // and then: reading it is dearer than a pause.
        if (++spins % 64 != 0 || std::chrono::steady_clock::now() - idleSince < kStayAwake) {
            Pause();
            continue;
        }
        std::unique_lock<std::mutex> lock(sleepMutex);
        ++sleepers;
        const std::uint64_t calls = wakeUps;
        wake.wait(lock, [&] { return stopping.load() || current() != seen || wakeUps != calls; });
        --sleepers;
        idleSince = std::chrono::steady_clock::now();
    }
}

} // namespace platform
