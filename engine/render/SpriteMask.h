#pragma once
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Registry.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"

namespace engine {

class Renderer;

// A rectangular mask. Its area is the world box of its sprite's rectangle (placed by the
// sprite's pivot) or, without a sprite, of a `size` box centred on the object, both under
// the object's transform (a rotated mask uses the box around it).
//
// It affects sprite renderers whose maskInteraction is not None: all of them, or with
// isCustomRangeActive only those whose (sorting layer, order) lies after the back bound
// and up to and including the front bound. A renderer uses the first mask in hierarchy
// order that covers it; with none, VisibleInsideMask draws nothing and VisibleOutsideMask
// draws whole.
class SpriteMask : public Behaviour {
  public:
    SpriteMask() = default;
    SpriteMask(const SpriteMask& other);
    ~SpriteMask() override;

    SpritePtr sprite;
    Vector2 size{1, 1};
    bool isCustomRangeActive = false;
    SortingLayer frontSortingLayer = SortingLayer::Default;
    int frontSortingOrder = 0;
    SortingLayer backSortingLayer = SortingLayer::Default;
    int backSortingOrder = 0;

    Rect WorldRect() const;
    // Whether a renderer at this layer index and order falls in the mask's range.
    bool Covers(int sortingLayerIndex, int sortingOrder) const;

    void OnAttached() override;
    static Registry<SpriteMask>& All();
};

} // namespace engine
