#pragma once
#include <memory>
#include <string>

#include "engine/object/Object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a GameObject. The object owns its components.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {} // a clone is attached anew
    ~Component() override = default;

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;
    const std::string& name() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;

    // Called by the owner when it becomes active/inactive in the hierarchy.
    virtual void OnHierarchyActiveChanged(bool /*active*/) {}
    // Called once the component is attached (before any Awake).
    virtual void OnAttached() {}

    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    Cloner cloner = nullptr;

protected:
    friend class GameObject;
    GameObject* owner = nullptr;
};

} // namespace engine

// Component::GetComponent is defined with GameObject; bring it in wherever Component is used.
#include "engine/object/GameObject.h"
