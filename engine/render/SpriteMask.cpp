/*
 * Works out which world rectangle a mask occupies and which sorting keys it applies to. WorldRect
 * and Covers only read the mask's fields and transform, so changes show at the next call.
 */
#include "engine/render/SpriteMask.h"

#include <utility>

#include "engine/object/GameObject.h"
#include "engine/object/Registries.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"

namespace engine {

Registry<SpriteMask>& SpriteMask::All() {
    return Registries::All<SpriteMask>();
}

SpriteMask::SpriteMask(const SpriteMask& o)
    : Behaviour(o), sprite(o.sprite), size(o.size), isCustomRangeActive(o.isCustomRangeActive),
      frontSortingLayer(o.frontSortingLayer), frontSortingOrder(o.frontSortingOrder),
      backSortingLayer(o.backSortingLayer), backSortingOrder(o.backSortingOrder) {}

SpriteMask::~SpriteMask() {
    Registries::Leave(this);
}

void SpriteMask::OnAttached() {
    Behaviour::OnAttached();
    All().Add(this);
}

Rect SpriteMask::WorldRect() const {
    float left, bottom, w, h;
    if (sprite) {
        Vector2 s = sprite->WorldSize();
        w = s.x;
        h = s.y;
        // The pivot sits at the local origin: width 4 with pivot x 0.25 spans -1 to 3.
        left = -sprite->pivot.x * w;
        bottom = -sprite->pivot.y * h;
    } else {
        w = size.x;
        h = size.y;
        left = -w / 2;
        bottom = -h / 2;
    }
    Affine2D m = transform()->LocalToWorld();
    // All four corners are transformed because rotation can make any of them an extreme of the
    // box.
    Vector2 c[4] = {m.Apply({left, bottom}), m.Apply({left + w, bottom}), m.Apply({left + w, bottom + h}),
                    m.Apply({left, bottom + h})};
    return BoundsOf(c, 4);
}

bool SpriteMask::Covers(int layer, int order) const {
    if (!isCustomRangeActive) return true;
    std::pair<int, int> k{layer, order};
    std::pair<int, int> back{SortingLayers::IndexOf(backSortingLayer), backSortingOrder};
    std::pair<int, int> front{SortingLayers::IndexOf(frontSortingLayer), frontSortingOrder};
    // Pairs compare by layer first, then order. With back (1, 0) and front (1, 5), order 0 is
    // outside and 5 inside; equal bounds cover nothing.
    return k > back && k <= front;
}

} // namespace engine
