#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/core/EngineException.h"
#include "engine/object/Object.h"

namespace engine {

// A weak handle to an Object (slot + generation). It turns falsy once the object is
// destroyed; dereferencing an empty handle throws EngineException, which the engine
// catches at the callback boundary.
template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            slot = p->SlotIndex();
            generation = p->SlotGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        if (generation == 0) return nullptr;
        Object* o = Object::Lookup(slot, generation);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { generation = 0; }

    // Checked down-cast; empty when the object is not a U.
    template <class U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

  private:
    T* Checked() const {
        T* p = Get();
        if (!p) throw EngineException("access to a missing or destroyed object");
        return p;
    }
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

} // namespace engine
