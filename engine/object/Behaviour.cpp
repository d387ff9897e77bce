#include "engine/object/Behaviour.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

Behaviour::Behaviour(const Behaviour& other) : Component(other), enabledFlag(other.enabledFlag) {}

Behaviour::~Behaviour() {
    if (Engine* e = Engine::Current()) {
        e->Routines().StopAll(this);
        e->CancelInvoke(this, nullptr);
    }
    if (owner && owner->scene()) owner->scene()->UnregisterBehaviour(this);
}

bool Behaviour::CallMethod(std::string_view, const int*) { return false; }

bool Behaviour::isActiveAndEnabled() const { return enabledFlag && owner && owner->activeInHierarchy(); }

void Behaviour::OnAttached() {
    creationSerial = Engine::Get().NextSerial();
    Engine::Get().OnBehaviourAttached(this);
}

void Behaviour::RunAwake() {
    if (awoken) return;
    awoken = true;
    Awake();
}

void Behaviour::RunEnable() {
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
    if (owner && owner->scene() && owner->scene()->IsBuilding()) return; // woken when the build ends
    if (active) {
        if (!awoken) Guarded("Awake", [&] { RunAwake(); });
        RunEnable();
    } else {
        RunDisable();
        // A deactivated object's sequences end, as they would on a destroyed one.
        StopAllCoroutines();
    }
}

void Behaviour::SetEnabled(bool value) {
    if (value == enabledFlag) return;
    enabledFlag = value;
    if (!awoken || !owner || !owner->activeInHierarchy()) return;
    if (value) RunEnable();
    else RunDisable();
}

std::uint64_t Behaviour::StartCoroutine(Routine routine) {
    if (!owner || !owner->activeInHierarchy()) {
        Log::Warning("a timed sequence cannot start on inactive object " + name());
        return 0;
    }
    return Engine::Get().Routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(std::uint64_t id) { Engine::Get().Routines().Stop(id); }
void Behaviour::StopAllCoroutines() {
    if (Engine* e = Engine::Current()) e->Routines().StopAll(this);
}

void Behaviour::Invoke(const std::string& method, float delay) { Engine::Get().Invoke(this, method, delay); }
void Behaviour::InvokeRepeating(const std::string& method, float delay, float repeatRate) {
    Engine::Get().Invoke(this, method, delay, repeatRate);
}
void Behaviour::CancelInvoke() { Engine::Get().CancelInvoke(this, nullptr); }
void Behaviour::CancelInvoke(const std::string& method) { Engine::Get().CancelInvoke(this, &method); }
bool Behaviour::IsInvoking(const std::string& method) const { return Engine::Get().IsInvoking(this, method); }

} // namespace engine
