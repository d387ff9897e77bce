/*
 * Collects the components of one type from the engine's objects into a new vector, in object
 * order, skipping inactive objects unless asked.
 */
#pragma once
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace engine {

template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* go : Engine::Get().AllObjects()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (T* c : go->GetComponents<T>())
            out.push_back(c);
    }
    return out;
}

} // namespace engine
