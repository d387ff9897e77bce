#pragma once
#include <exception>
#include <functional>
#include <utility>

#include "engine/routine/CoroutineShim.h"

namespace engine {

enum class WaitKind { None, Frame, GameSeconds, RealSeconds, Until, Child };

struct WaitState {
    WaitKind kind = WaitKind::None;
    float remaining = 0;
    std::function<bool()> until;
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

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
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
inline WaitAwaiter Wait(float seconds) { return {{WaitKind::GameSeconds, seconds, {}}}; }
// Seconds of real time (runs on while the game is paused).
inline WaitAwaiter WaitRealtime(float seconds) { return {{WaitKind::RealSeconds, seconds, {}}}; }
inline WaitAwaiter NextFrame() { return {{WaitKind::Frame, 0, {}}}; }
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{WaitKind::Until, 0, std::move(condition)}};
}
inline WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return {{WaitKind::Until, 0, [c = std::move(condition)] { return !c(); }}};
}

} // namespace engine
