#pragma once
#include <atomic>

#include "engine/core/Assert.h"

namespace engine {

// Per-run state that static facades reach (`Time::deltaTime()`, `Input::GetMouseButton(0)`,
// `Tweens::Move(...)`): the engine owns one of each kind, and the newest live one is current.
// When it goes, the one before it is current again, so an engine made inside another's
// lifetime (a test) leaves the outer one as it was. `T::kWhat` names the kind for the assert.
template <class T> class CurrentInstance {
  public:
    CurrentInstance(const CurrentInstance&) = delete;
    CurrentInstance& operator=(const CurrentInstance&) = delete;

    // Reaching per-run state while no engine runs is a programmer's mistake.
    static T& Current() {
        CurrentInstance* c = current.load(std::memory_order_acquire);
        ENGINE_ASSERT(c, T::kWhat);
        return static_cast<T&>(*c);
    }
    // Null when none is live (teardown paths that may run after the engine is gone).
    static T* Find() {
        CurrentInstance* c = current.load(std::memory_order_acquire);
        return c ? static_cast<T*>(c) : nullptr;
    }

  protected:
    CurrentInstance() : previous(current.load()) { current.store(this, std::memory_order_release); }
    ~CurrentInstance() {
        ENGINE_ASSERT(current.load() == this, "per-run state must end in the reverse order of its start");
        current.store(previous, std::memory_order_release);
    }

  private:
    // Atomic only so that a worker thread (a picture decoder's) may read it; the engine itself
    // runs on one thread.
    static inline std::atomic<CurrentInstance*> current{nullptr};
    CurrentInstance* previous;
};

} // namespace engine
