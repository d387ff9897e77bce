/*
 * Answers questions about a component by asking its owner; while there is none, the result is
 * null, empty or false.
 */
#include "engine/object/Component.h"

#include "engine/object/GameObject.h"

namespace engine {

Transform* Component::transform() const {
    return owner ? owner->transform() : nullptr;
}

const std::string& Component::name() const {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    return owner ? owner->name : none;
}

const std::vector<std::unique_ptr<Component>>& Component::SiblingComponents() const {
    static const std::vector<std::unique_ptr<Component>> none;
    return owner ? owner->Components() : none;
}

bool Component::CompareTag(const std::string& tag) const {
    return owner && owner->tag == tag;
}

} // namespace engine
