/*
 * Owns a scene's game objects and keeps a separate, non-owning list of their behaviours. Objects
 * enter through CreateGameObject or Adopt and leave through Release or DestroyAllNow, and the
 * behaviour list must follow each move. Unregistering only blanks a slot; CompactBehaviours closes
 * the gaps later, so readers of the list must expect nulls.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : sceneName(std::move(name)) {}

Scene::~Scene() {
    DestroyAllNow();
}

GameObject* Scene::CreateGameObject(const std::string& name, Transform* parent) {
    auto go = std::make_unique<GameObject>(name);
    GameObject* raw = go.get();
    raw->owningScene = this;
    objects.push_back(std::move(go));
    // Parented only after the scene owns it and its owningScene is set.
    if (parent) raw->transform()->SetParent(parent, false);
    return raw;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects)
        if (!o->transform()->parent()) roots.push_back(o.get());
    return roots;
}

void Scene::EndBuild() {
    building = false;
    // Awake (and OnEnable) everything that is active, in creation order.
    std::vector<Behaviour*> snapshot = behaviours;
    // Registering can move the vector's storage, so the loop walks the copy; a behaviour
    // registered by a callback is not visited here. One on an inactive object is passed over and
    // stays unawoken.
    for (Behaviour* b : snapshot) {
        if (!b || !b->gameObject()->activeInHierarchy() || b->awoken) continue;
        Guarded("Awake", [&] { b->RunAwake(); });
        Guarded("OnEnable", [&] { b->RunEnable(); });
    }
}

void Scene::RegisterBehaviour(Behaviour* b) {
    behaviours.push_back(b);
}

void Scene::UnregisterBehaviour(Behaviour* b) {
    // Blanked rather than erased, so the positions of the others hold for a loop in progress.
    for (auto& slot : behaviours)
        if (slot == b) slot = nullptr;
}

void Scene::CompactBehaviours() {
    behaviours.erase(std::remove(behaviours.begin(), behaviours.end(), nullptr), behaviours.end());
}

// Hands the object to the caller without running Disable or Destroy callbacks, or returns null if
// this scene does not own it. Only this object's behaviours are unregistered; its children stay in
// the list.
std::unique_ptr<GameObject> Scene::Release(GameObject* go) {
    for (auto it = objects.begin(); it != objects.end(); ++it)
        if (it->get() == go) {
            auto owned = std::move(*it);
            objects.erase(it);
            for (auto& c : owned->Components())
                if (auto b = dynamic_cast<Behaviour*>(c.get())) UnregisterBehaviour(b);
            owned->owningScene = nullptr;
            return owned;
        }
    return nullptr;
}

// The counterpart of Release: takes a non-null object, registers its behaviours and puts it last
// in the list, without running Awake.
void Scene::Adopt(std::unique_ptr<GameObject> go) {
    go->owningScene = this;
    for (auto& c : go->Components())
        if (auto b = dynamic_cast<Behaviour*>(c.get())) RegisterBehaviour(b);
    objects.push_back(std::move(go));
}

// Ends the scene in passes over all objects: every disable callback, then OnDestroy for behaviours
// that were awoken, then the freeing. A second call finds no objects and does nothing.
void Scene::DestroyAllNow() {
    if (objects.empty()) return;
    // Disable and destroy callbacks first, while every object still exists.
    for (auto& o : objects)
        for (auto& c : o->Components())
            if (auto b = dynamic_cast<Behaviour*>(c.get())) {
                Guarded("OnDisable", [&] { b->RunDisable(); });
            }
    for (auto& o : objects)
        for (auto& c : o->Components())
            if (auto b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken) {
                Guarded("OnDestroy", [&] { b->OnDestroy(); });
            }
    // Emptied before the objects are freed, so it does not hold pointers to dead behaviours.
    behaviours.clear();
    // Children before parents, so no transform points at a freed parent.
    while (!objects.empty()) {
        // Taken out of the list before it is freed, so a search of the list from its destructor
        // does not meet it.
        auto owned = std::move(objects.back());
        objects.pop_back();
        owned->UnlinkHierarchy();
        owned.reset();
    }
}

} // namespace engine
