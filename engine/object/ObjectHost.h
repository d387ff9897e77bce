#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/routine/Routine.h"

namespace engine {

class Behaviour;
class GameObject;
class Scene;
class Transform;

// The running engine as objects and behaviours see it. They sit below the engine in the order
// of the engine's folders, so they reach it through this interface; the Engine is its one
// implementation, and the newest engine is the current host.
class ObjectHost : public CurrentInstance<ObjectHost> {
  public:
    static constexpr const char* kWhat = "an object or behaviour used while no engine runs";

    virtual ~ObjectHost() = default;

    // A new object in the parent's scene, else the scene being built, else the active one.
    virtual GameObject* CreateGameObject(const std::string& name, Transform* parent) = 0;
    // Every object of the persistent and the loaded scene, persistent ones first, each in
    // creation order.
    virtual std::vector<GameObject*> AllObjects() const = 0;
    virtual bool IsBuilding(const Scene* scene) const = 0;

    // A behaviour joined an object: it gets its creation number and, unless its scene is being
    // built or its object is inactive, it wakes now.
    virtual void OnBehaviourAttached(Behaviour* behaviour) = 0;
    // A behaviour is going: its timed sequences and delayed calls end with it.
    virtual void OnBehaviourGone(Behaviour* behaviour) = 0;

    // Timed sequences of a behaviour (see Routine).
    virtual std::uint64_t StartCoroutine(Behaviour* owner, Routine routine) = 0;
    virtual void StopCoroutine(std::uint64_t id) = 0;
    virtual void StopAllCoroutines(const Behaviour* owner) = 0;

    // Delayed calls by method name, on game time.
    virtual void Invoke(Behaviour* target, const std::string& method, float delay, float repeatRate = -1) = 0;
    virtual void CancelInvoke(const Behaviour* target, const std::string* method) = 0;
    virtual bool IsInvoking(const Behaviour* target, const std::string& method) const = 0;

  protected:
    ObjectHost() = default;
};

} // namespace engine
