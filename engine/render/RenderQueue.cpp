/*
 * Builds the draw list afresh on each call. It numbers the objects by hierarchy position and
 * gathers the active masks in that order; then each visible renderer appends its entries, which
 * are stamped with sort keys and, where they ask for one, a mask. Entries that need a mask and
 * found none are dropped before the final sort.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectHost.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"

namespace engine {
namespace {

// Depth-first position of every object, roots in creation order (objects kept across loads
// first).
std::unordered_map<const GameObject*, int> HierarchyOrder() {
    std::unordered_map<const GameObject*, int> order;
    ObjectHost* host = ObjectHost::Find();
    if (!host) return order;
    const std::vector<GameObject*> all = host->AllObjects();
    order.reserve(all.size());
    int next = 0;
    std::vector<const Transform*> stack;
    for (GameObject* root : all) {
        // Children are reached through their parent's walk, so only roots start one.
        if (root->transform()->parent()) continue;
        stack.push_back(root->transform());
        while (!stack.empty()) {
            const Transform* t = stack.back();
            stack.pop_back();
            order[t->gameObject()] = next++;
            const auto& kids = t->Children();
            // Pushed in reverse so the first child is popped first: with children A and B, A's
            // whole subtree is numbered before B.
            for (auto k = kids.rbegin(); k != kids.rend(); ++k)
                stack.push_back(*k);
        }
    }
    return order;
}

bool Overlaps(const Rect& a, const Rect& b) {
    // Touching edges count as overlap, so a zero-size box on the view's border is kept.
    return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

} // namespace

std::vector<RenderEntry> RenderQueue::Collect(std::optional<Rect> view) {
    std::vector<RenderEntry> out;
    Collect(view, out);
    return out;
}

void RenderQueue::Collect(std::optional<Rect> view, std::vector<RenderEntry>& out) {
    out.clear();
    auto order = HierarchyOrder();
    auto indexOf = [&](const Component* c) {
        auto it = order.find(c->gameObject());
        // An object missing from the map, as when there is no host, sorts as 0.
        return it == order.end() ? 0 : it->second;
    };

    struct ActiveMask {
        const SpriteMask* mask;
        int index;
        Rect rect;
    };
    std::vector<ActiveMask> masks;
    SpriteMask::All().ForEach([&](SpriteMask* m) {
        if (m->isActiveAndEnabled()) masks.push_back({m, indexOf(m), m->WorldRect()});
    });
    // The loop below stops at the first covering mask, so this order decides which one wins.
    std::stable_sort(masks.begin(), masks.end(),
                     [](const ActiveMask& a, const ActiveMask& b) { return a.index < b.index; });

    Renderer::All().ForEach([&](Renderer* r) {
        if (!r->isVisible()) return;
        if (view && !Overlaps(r->bounds(), *view)) return;
        // A renderer may append no entry or several; those from `first` on are its own.
        std::size_t first = out.size();
        r->AppendEntries(out);
        int layer = r->sortingLayerIndex(), hier = indexOf(r);
        for (std::size_t i = first; i < out.size(); ++i) {
            RenderEntry& e = out[i];
            e.renderer = r;
            e.sortingLayer = layer;
            e.sortingOrder = r->sortingOrder;
            e.hierarchyIndex = hier;
            if (e.maskInteraction == SpriteMaskInteraction::None) continue;
            for (const ActiveMask& m : masks)
                if (m.mask->Covers(layer, r->sortingOrder)) {
                    e.hasMask = true;
                    e.maskRect = m.rect;
                    break;
                }
        }
    });
    // A sprite that shows only inside a mask and has none is not drawn at all.
    out.erase(std::remove_if(out.begin(), out.end(),
                             [](const RenderEntry& e) {
                                 return e.maskInteraction == SpriteMaskInteraction::VisibleInsideMask &&
                                        !e.hasMask;
                             }),
              out.end());
    // Stability matters: one renderer's entries have equal keys and must stay in the order they
    // were appended. Layer outranks order, so layer 1 with order 50 still draws behind layer 2
    // with order 0.
    std::stable_sort(out.begin(), out.end(), [](const RenderEntry& a, const RenderEntry& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.hierarchyIndex < b.hierarchyIndex;
    });
}

} // namespace engine
