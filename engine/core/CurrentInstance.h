#pragma once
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
        ENGINE_ASSERT(current, T::kWhat);
        return static_cast<T&>(*current);
    }
    // Null when none is live (teardown paths that may run after the engine is gone).
    static T* Find() { return current ? static_cast<T*>(current) : nullptr; }

  protected:
    CurrentInstance() : previous(current) { current = this; }
    ~CurrentInstance() {
        ENGINE_ASSERT(current == this, "per-run state must end in the reverse order of its start");
        current = previous;
    }

  private:
    static inline CurrentInstance* current = nullptr;
    CurrentInstance* previous;
};

} // namespace engine
