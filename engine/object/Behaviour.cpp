/*
 * Keeps a behaviour's lifecycle calls in order and passes its timed work to the ObjectHost.
 * Attaching registers it with the host; after that, changes to the object's active state or to the
 * enabled flag lead to RunAwake, RunEnable and RunDisable. Two flags, awoken and enableCalled,
 * make Awake run once and keep OnEnable and OnDisable paired.
 */
#include "engine/object/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectHost.h"

namespace engine {

// Only the enabled flag is carried over. awoken, started and enableCalled begin as false, so the
// copy goes through its own lifecycle.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabledFlag(other.enabledFlag) {}

Behaviour::~Behaviour() {
    // Find may give null, so a behaviour can be destroyed when there is no host left.
    if (ObjectHost* host = ObjectHost::Find()) host->OnBehaviourGone(this);
}

bool Behaviour::CallMethod(std::string_view, const int*) {
    return false;
}

bool Behaviour::isActiveAndEnabled() const {
    return enabledFlag && owner && owner->activeInHierarchy();
}

void Behaviour::OnAttached() {
    ObjectHost::Current().OnBehaviourAttached(this);
}

void Behaviour::RunAwake() {
    if (awoken) return;
    // Set before the call, so Awake cannot be entered twice, even if it triggers an activation
    // itself or throws.
    awoken = true;
    Awake();
}

void Behaviour::RunEnable() {
    // Safe to call repeatedly: it does nothing while disabled, before Awake, or when OnEnable has
    // already run without an OnDisable since.
    if (!enabledFlag || enableCalled || !awoken) return;
    enableCalled = true;
    OnEnable();
}

void Behaviour::RunDisable() {
    if (!enableCalled) return;
    enableCalled = false;
    OnDisable();
}

void Behaviour::OnHierarchyActiveChanged(bool active) {
    if (owner && ObjectHost::Current().IsBuilding(owner->scene())) return; // woken when the build ends
    if (active) {
        if (!awoken) Guarded("Awake", [&] { RunAwake(); });
        // Checks the flags afresh, so a behaviour that disabled itself in Awake gets no OnEnable.
        RunEnable();
    } else {
        RunDisable();
        // A deactivated object's sequences end, as they would on a destroyed one.
        StopAllCoroutines();
    }
}

void Behaviour::SetEnabled(bool value) {
    if (value == enabledFlag) return;
    // Stored even when no callback follows, and before RunEnable, which reads it. On an inactive
    // object the new value takes effect at the next activation.
    enabledFlag = value;
    if (!awoken || !owner || !owner->activeInHierarchy()) return;
    if (value)
        RunEnable();
    else
        RunDisable();
}

std::uint64_t Behaviour::StartCoroutine(Routine routine) {
    // Looks at the object's active state, not at the enabled flag, so a disabled behaviour on an
    // active object may start one. 0 means nothing was started.
    if (!owner || !owner->activeInHierarchy()) {
        Log::Warning("a timed sequence cannot start on inactive object " + name());
        return 0;
    }
    return ObjectHost::Current().StartCoroutine(this, std::move(routine));
}

void Behaviour::StopCoroutine(std::uint64_t id) {
    ObjectHost::Current().StopCoroutine(id);
}
void Behaviour::StopAllCoroutines() {
    if (ObjectHost* host = ObjectHost::Find()) host->StopAllCoroutines(this);
}

void Behaviour::Invoke(const std::string& method, float delay) {
    ObjectHost::Current().Invoke(this, method, delay);
}
void Behaviour::InvokeRepeating(const std::string& method, float delay, float repeatRate) {
    ObjectHost::Current().Invoke(this, method, delay, repeatRate);
}
void Behaviour::CancelInvoke() {
    ObjectHost::Current().CancelInvoke(this, nullptr);
}
void Behaviour::CancelInvoke(const std::string& method) {
    ObjectHost::Current().CancelInvoke(this, &method);
}
bool Behaviour::IsInvoking(const std::string& method) const {
    return ObjectHost::Current().IsInvoking(this, method);
}

} // namespace engine
