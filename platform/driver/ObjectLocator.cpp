#include "platform/driver/ObjectLocator.h"

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace platform {
using namespace engine;

namespace {
GameObject* PreferActive(const std::vector<GameObject*>& candidates) {
    for (GameObject* g : candidates)
        if (g->activeInHierarchy()) return g;
    return candidates.empty() ? nullptr : candidates.front();
}
} // namespace

GameObject* ObjectLocator::Find(const std::string& path) {
    Engine* e = Engine::Current();
    if (!e || path.empty()) return nullptr;
    std::size_t slash = path.find('/');
    std::vector<GameObject*> matches;
    if (slash == std::string::npos) {
        for (GameObject* g : e->AllObjects())
            if (g->name == path) matches.push_back(g);
        return PreferActive(matches);
    }
    std::string rootName = path.substr(0, slash);
    std::string rest = path.substr(slash + 1);
    for (Scene* s : {&e->PersistentScene(), &e->ActiveScene()})
        for (GameObject* root : s->RootObjects()) {
            if (root->name != rootName) continue;
            if (rest.empty())
                matches.push_back(root);
            else if (Transform* t = root->transform()->Find(rest))
                matches.push_back(t->gameObject());
        }
    return PreferActive(matches);
}

std::optional<Vector2> ObjectLocator::ScreenPoint(GameObject& go) {
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    Vector3 p = cam->WorldToScreenPoint(go.transform()->position());
    return Vector2{p.x, p.y};
}

} // namespace platform
