/*
 * Resolves a name or path from a script to a live object, and an object to a point on the screen.
 * Find gathers the matches and picks an active one if it can; ScreenPoint then tries the UI
 * rectangle, the collider and the plain position in that order. Both work from the engine's
 * current state, so their results hold for the present frame and need asking for again after a
 * step.
 */
#include "platform/driver/ObjectLocator.h"

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace platform {
using namespace engine;

namespace {
// Falls back to the first inactive match, which lets ScriptDriver tell "is not active" from "no
// object".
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
    // "Canvas/Panel/PlayButton" splits into the root "Canvas" and the rest "Panel/PlayButton".
    // Roots sharing a name are each searched, and a path ending in its first slash means the root
    // itself.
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
    // UI positions are screen pixels already; bring the layout up to the current screen first.
    if (auto* rt = dynamic_cast<RectTransform*>(go.transform()); rt && rt->canvas()) {
        Canvas::ForceUpdateCanvases();
        return rt->ScreenRect().center();
    }
    // Also reached by a RectTransform that has no canvas. Bounds that are not finite have no
    // usable centre, so the object's position is kept for them.
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    Vector2 world = go.transform()->position();
    if (auto* col = go.GetComponent<Collider2D>(); col && col->bounds().IsFinite())
        world = col->bounds().center();
    Vector3 p = cam->WorldToScreenPoint(Vector3(world));
    return Vector2{p.x, p.y};
}

} // namespace platform
