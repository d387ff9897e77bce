#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Registry.h"
#include "engine/render/RenderEntry.h"
#include "engine/render/SortingLayer.h"

namespace engine {

// Something the world pass draws. Renderers keep themselves in one registry from attach to
// destruction, so RenderQueue::Collect visits only them. A renderer draws while it is
// enabled and its object is active in the hierarchy.
class Renderer : public Behaviour {
  public:
    Renderer() = default;
    Renderer(const Renderer& other);
    ~Renderer() override;

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    // World-space axis-aligned box of what it draws (zero size at the object's position
    // when there is nothing to draw).
    virtual Rect bounds() const = 0;
    bool isVisible() const { return isActiveAndEnabled(); }
    int sortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayer); }

    // Appends this renderer's draw entries (unsorted, key fields left to the caller).
    virtual void AppendEntries(std::vector<RenderEntry>& out) const = 0;

    void OnAttached() override;
    static Registry<Renderer>& All();
};

// The world box of a set of points (an empty set gives a zero box at the origin).
Rect BoundsOf(const Vector2* points, std::size_t count);

} // namespace engine
