#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"

namespace engine {
namespace {
// Visits the enabled groups from `t` upwards until one ignores its parents; `fn` returns
// false to stop early.
template <class F> void ForEachGroup(const Transform* t, F&& fn) {
    for (; t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!fn(*g) || g->ignoreParentGroups) return;
        }
}
} // namespace

float CanvasGroup::AlphaAt(const Transform* t) {
    float a = 1;
    ForEachGroup(t, [&](const CanvasGroup& g) {
        a *= Mathf::Clamp01(g.alpha);
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const Transform* t) {
    bool yes = true;
    ForEachGroup(t, [&](const CanvasGroup& g) { return yes = g.interactable; });
    return yes;
}

bool CanvasGroup::BlocksRaycastsAt(const Transform* t) {
    bool yes = true;
    ForEachGroup(t, [&](const CanvasGroup& g) { return yes = g.blocksRaycasts; });
    return yes;
}

} // namespace engine
