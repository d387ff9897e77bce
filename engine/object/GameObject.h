/*
 * Defines an object that owns its components in a list whose first entry is its transform, and
 * through that transform takes part in a tree. Adding a component sets its owner and cloner before
 * OnAttached runs; adding a transform type swaps the first entry instead. Component lookups use
 * dynamic_cast in list order, so asking for a base class also matches derived components. The
 * searches up or down the tree follow the transform links and ask each object in turn.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"

namespace engine {

class Scene;

// A named, tagged thing in a scene: a transform plus components it owns.
class GameObject : public Object {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    // Components keep a raw pointer to their owner, so the object must stay at one address.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";

    // The cast is unchecked: it relies on entry 0 being a Transform, which the constructor,
    // RemoveComponent and ReplaceTransform preserve.
    Transform* transform() const { return static_cast<Transform*>(components.front().get()); }
    Scene* scene() const { return owningScene; }

    bool activeSelf() const { return activeFlag; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    bool CompareTag(const std::string& t) const { return tag == t; }

    template <class T> T* AddComponent();
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Searches this object and its descendants, depth first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Calls the named method on every behaviour of this object that lists it; nothing
    // happens when none does.
    bool SendMessage(const std::string& method);
    bool SendMessage(const std::string& method, int value);

    // Creates an object in the scene being built, or else the active scene.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    // First active object with that name, or a slash path from a root ("Canvas/Panel").
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // Engine-internal hooks.
    void HierarchyChanged(bool wasActiveInHierarchy);
    void RemoveComponent(Component* c);
    void AttachComponent(std::unique_ptr<Component> c);
    // Cuts every parent/child link without lifecycle calls (scene teardown only).
    void UnlinkHierarchy();

  private:
    friend class Scene;
    friend class Engine;
    // With root true the object's own flag is not tested, since SetActive(false) has already
    // cleared it and the walk would stop at once.
    void PropagateActive(bool active, bool root);
    template <class T> T* ReplaceTransform();

    std::vector<std::unique_ptr<Component>> components; // [0] is the transform
    Scene* owningScene = nullptr;
    bool activeFlag = true;
};

// The cast is unchecked, so c must really be a T. A type that cannot be copied yields null.
template <class T> std::unique_ptr<Component> CloneComponentAs(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>)
        return std::make_unique<T>(static_cast<const T&>(c));
    else
        return nullptr;
}

template <class T> T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_base_of_v<Transform, T>) {
        return ReplaceTransform<T>();
    } else {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        raw->cloner = &CloneComponentAs<T>;
        AttachComponent(std::move(c));
        return raw;
    }
}

template <class T> T* GameObject::ReplaceTransform() {
    Transform* old = transform();
    // A transform that is already a T, or derived from it, is kept, so repeated adds return the
    // same one.
    if (auto existing = dynamic_cast<T*>(old)) return existing;
    auto t = std::make_unique<T>();
    T* raw = t.get();
    raw->cloner = &CloneComponentAs<T>;
    raw->owner = this;
    // Copied while the new transform has no links, so the setters' change hook runs before it
    // joins the tree.
    raw->SetLocalPosition(old->localPosition());
    raw->SetLocalScale(old->localScale());
    raw->SetLocalEulerZ(old->localEulerZ());
    Transform* parent = old->parent();
    // Read before Detach, after which the index would be 0. In [A, old, C] it is 1; Detach leaves
    // [A, C], and inserting at 1 gives [A, raw, C].
    int sibling = old->GetSiblingIndex();
    std::vector<Transform*> kids = old->Children();
    old->Detach();
    for (Transform* k : kids) {
        k->parentTransform = raw;
        raw->children.push_back(k);
    }
    if (parent) {
        raw->parentTransform = parent;
        parent->children.insert(parent->children.begin() + sibling, raw);
    }
    // Destroys the old transform, so the links are moved over first, and pointers to the old one
    // are invalid from here on.
    components.front() = std::move(t);
    raw->OnAttached();
    return raw;
}

template <class T> T* GameObject::GetComponent() const {
    for (auto& c : components)
        if (auto p = dynamic_cast<T*>(c.get())) return p;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components)
        if (auto p = dynamic_cast<T*>(c.get())) out.push_back(p);
    return out;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search for its whole subtree.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform()->Children())
        if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    // The object's own components come first, then each child's subtree in sibling order.
    for (T* c : GetComponents<T>())
        out.push_back(c);
    for (Transform* child : transform()->Children())
        for (T* c : child->gameObject()->GetComponentsInChildren<T>(includeInactive))
            out.push_back(c);
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    // Starts at this object itself and ignores the active state.
    for (const Transform* t = transform(); t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

} // namespace engine
