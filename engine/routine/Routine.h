#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/routine/CoroutineShim.h"

namespace engine {

// Woken: parked until something outside the scheduler wakes it (see WakeToken).
enum class WaitKind { None, Frame, GameSeconds, RealSeconds, Until, Child, Woken };

struct WaitState {
    WaitKind kind = WaitKind::None;
    float remaining = 0;
    std::function<bool()> until;
};

// Resumes a sequence parked on an outside event at the moment the event happens; the
// scheduler that runs the sequence implements it.
class RoutineWaker {
  public:
    // `park` tells one wait from the next, so a late wake cannot end a later wait.
    virtual void Wake(std::uint64_t sequence, std::uint64_t park) = 0;

  protected:
    ~RoutineWaker() = default;
};

// What an awaiter keeps to wake the sequence it parked. Safe to keep: once the scheduler or
// the sequence is gone, Wake does nothing.
struct WakeToken {
    std::weak_ptr<RoutineWaker> waker;
    std::uint64_t sequence = 0;
    std::uint64_t park = 0;

    explicit operator bool() const { return sequence != 0 && !waker.expired(); }
    void Wake() const {
        if (auto w = waker.lock()) w->Wake(sequence, park);
    }
};

// A timed sequence, written as a C++20 coroutine:
//   Routine Fade() { co_await Wait(0.8f); ...; co_await WaitRealtime(0.8f); ... }
// Start it with Behaviour::StartCoroutine; it runs at once up to its first wait.
// Awaiting another Routine runs that one to its end first.
class Routine {
  public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr error;
        coro::coroutine_handle<promise_type> child;
        // Set by the scheduler that runs this frame (empty outside one).
        WakeToken wake;
        std::uint64_t parks = 0;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle) handle.destroy();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    Handle Release() { return std::exchange(handle, {}); }
    bool Valid() const { return bool(handle); }

    bool await_ready() const noexcept { return !handle; }
    void await_suspend(Handle parent) {
        parent.promise().wait = {WaitKind::Child, 0, {}};
        parent.promise().child = Release();
    }
    void await_resume() const noexcept {}

  private:
    Handle handle;
};

struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};

// Seconds of game time (frozen while the time scale is 0).
inline WaitAwaiter Wait(float seconds) {
    return {{WaitKind::GameSeconds, seconds, {}}};
}
// Seconds of real time (runs on while the game is paused).
inline WaitAwaiter WaitRealtime(float seconds) {
    return {{WaitKind::RealSeconds, seconds, {}}};
}
inline WaitAwaiter NextFrame() {
    return {{WaitKind::Frame, 0, {}}};
}
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{WaitKind::Until, 0, std::move(condition)}};
}
inline WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return {{WaitKind::Until, 0, [c = std::move(condition)] { return !c(); }}};
}

// Parks the sequence of `h` until its token is woken, for awaiters of outside events (a
// tween's end). Without a scheduler to wake it, it polls `done` once a frame instead. Returns
// the token to wake (empty when polling).
inline WakeToken ParkUntilWoken(Routine::Handle h, std::function<bool()> done) {
    Routine::promise_type& p = h.promise();
    if (!p.wake) {
        p.wait = {WaitKind::Until, 0, std::move(done)};
        return {};
    }
    p.wait = {WaitKind::Woken, 0, {}};
    WakeToken token = p.wake;
    token.park = ++p.parks;
    return token;
}

} // namespace engine
