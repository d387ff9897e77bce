#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/MethodTable.h"
#include "engine/routine/Routine.h"

namespace engine {

class Collider2D;

// Game logic attached to an object. The engine calls, in this order of a life:
// Awake (once, when the object first becomes active), OnEnable, Start (before the first
// Update), Update every frame, OnGUI in the overlay pass, OnDisable, OnDestroy.
class Behaviour : public Component {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
    // A press (mouse button 0 or the first finger) on this object's collider.
    virtual void OnMouseDown() {}

    // Named calls: a class lists its callable methods in a MethodTable; see CallMethod.
    virtual bool CallMethod(std::string_view name, const int* arg);

    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Timed sequences (see Routine). A sequence runs until it ends, is stopped, its
    // behaviour is destroyed, or its object is deactivated.
    std::uint64_t StartCoroutine(Routine routine);
    void StopCoroutine(std::uint64_t id);
    void StopAllCoroutines();

    // Calls the named method (from CallMethod's table) after `delay` seconds of game time.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;

    // Lifecycle bookkeeping, driven by the engine.
    bool awoken = false;
    bool started = false;
    std::uint64_t creationSerial = 0;
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void OnHierarchyActiveChanged(bool active) override;
    void OnAttached() override;

  private:
    bool enabledFlag = true;
    bool enableCalled = false; // OnEnable ran without a matching OnDisable
};

// Runs a callback, turning an escaped exception into an error line in the developer log.
template <class F> bool Guarded(const char* where, F&& fn);

} // namespace engine

#include "engine/object/Guarded.h"
