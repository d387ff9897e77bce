/*
 * Builds a game object around its transform, keeps its component list, and turns changes of the
 * active state into calls on the components. SetActive and HierarchyChanged work out whether the
 * effective state changed, then PropagateActive carries it down the transform tree. Active-state
 * callbacks and messages run through Guarded, so an exception in one is logged and the rest still
 * run. The lookups scan the host's objects and skip inactive ones.
 */
#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectHost.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {
    // transform() reads components.front(), so the transform is stored before anything else; it is
    // wired by hand and gets no OnAttached call.
    auto t = std::make_unique<Transform>();
    t->owner = this;
    t->cloner = &CloneComponentAs<Transform>;
    components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go in reverse order of attachment; the transform last.
    while (components.size() > 1)
        components.pop_back();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform(); t; t = t->parent())
        if (!t->gameObject()->activeFlag) return false;
    return true;
}

void GameObject::PropagateActive(bool active, bool root) {
    // Children whose own flag is off stay inactive whatever their parents do.
    if (!root && !activeFlag) return;
    // Indexed, with the size read anew on each pass, because a callback may add a component and
    // reallocate the list.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        Guarded(active ? "OnEnable" : "OnDisable", [&] { c->OnHierarchyActiveChanged(active); });
    }
    // A copy, since callbacks may reparent children while the loop runs.
    std::vector<Transform*> kids = transform()->Children();
    for (Transform* k : kids)
        k->gameObject()->PropagateActive(active, false);
}

void GameObject::SetActive(bool value) {
    if (value == activeFlag) return;
    bool parentActive = !transform()->parent() || transform()->parent()->gameObject()->activeInHierarchy();
    activeFlag = value;
    // Under an inactive parent the new flag is stored, but the effective state stays off, so no
    // callback runs.
    if (!parentActive) return;
    PropagateActive(value, true);
}

void GameObject::HierarchyChanged(bool wasActiveInHierarchy) {
    bool now = activeInHierarchy();
    if (now == wasActiveInHierarchy) return;
    PropagateActive(now, true);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner = this;
    components.push_back(std::move(c));
    raw->OnAttached();
}

void GameObject::RemoveComponent(Component* c) {
    if (c == components.front().get()) return; // the transform stays with its object
    for (auto it = components.begin(); it != components.end(); ++it)
        if (it->get() == c) {
            // Held until the scope ends, so the component is destroyed after it has left the list.
            auto owned = std::move(*it);
            components.erase(it);
            return;
        }
}

void GameObject::UnlinkHierarchy() {
    Transform* t = transform();
    t->Detach();
    for (Transform* k : t->children)
        k->parentTransform = nullptr;
    t->children.clear();
}

bool GameObject::SendMessage(const std::string& method) {
    // The call below stands before `|| any`, so a later behaviour is still called after an earlier
    // one returned true.
    bool any = false;
    for (Behaviour* b : GetComponents<Behaviour>())
        Guarded("message", [&] { any = b->CallMethod(method, nullptr) || any; });
    return any;
}

bool GameObject::SendMessage(const std::string& method, int value) {
    bool any = false;
    for (Behaviour* b : GetComponents<Behaviour>())
        Guarded("message", [&] { any = b->CallMethod(method, &value) || any; });
    return any;
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return ObjectHost::Current().CreateGameObject(name, parent);
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    std::size_t slash = nameOrPath.find('/');
    std::string first = nameOrPath.substr(0, slash);
    for (GameObject* go : ObjectHost::Current().AllObjects()) {
        if (!go->activeInHierarchy()) continue;
        if (slash == std::string::npos) {
            if (go->name == nameOrPath) return go;
        } else if (!go->transform()->parent() && go->name == first) {
            // For "Canvas/Panel", the root name is "Canvas" and the child path "Panel"; when that
            // fails, the next root of the same name is tried.
            Transform* t = go->transform()->Find(nameOrPath.substr(slash + 1));
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& t) {
    for (GameObject* go : ObjectHost::Current().AllObjects())
        if (go->activeInHierarchy() && go->tag == t) return go;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& t) {
    std::vector<GameObject*> out;
    for (GameObject* go : ObjectHost::Current().AllObjects())
        if (go->activeInHierarchy() && go->tag == t) out.push_back(go);
    return out;
}

} // namespace engine
