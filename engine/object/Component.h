#pragma once
#include <memory>
#include <string>
#include <vector>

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

    // The first component of type T on the same object.
    template <class T> T* GetComponent() const {
        if (!owner) return nullptr;
        for (auto& c : SiblingComponents())
            if (auto p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& SiblingComponents() const;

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
