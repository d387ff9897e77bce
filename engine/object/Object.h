#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Base of everything a scene holds (objects and components). Each live instance owns a
// slot in a global table; `Ref<T>` names it by slot and generation, so a handle to a
// destroyed instance reads as empty instead of dangling.
class Object {
  public:
    Object();
    Object(const Object&);            // a copy is a new instance with a slot of its own
    Object& operator=(const Object&); // keeps this instance's slot
    virtual ~Object();

    std::uint32_t SlotIndex() const { return slot; }
    std::uint32_t SlotGeneration() const { return generation; }
    // True once Destroy has been asked for (the instance lives until the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested; }

    static Object* Lookup(std::uint32_t slot, std::uint32_t generation);
    static std::size_t LiveCount();

  protected:
    friend class Engine;
    friend class Scene;
    friend class GameObject;
    bool destroyRequested = false;

  private:
    void Register();
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

} // namespace engine
