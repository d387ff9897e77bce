#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/object/Transform.h"

namespace engine {

class Canvas;

// The transform of a UI element: a rectangle placed inside its parent's rectangle by anchors
// (fractions of the parent rect), a pivot (fraction of its own rect) and an offset.
//
// anchoredPosition is the pivot's offset from the anchor reference point (the anchors'
// rectangle, lerped by the pivot); sizeDelta is what the rect adds to the anchors' span.
// localPosition (canvas units) is the pivot relative to the parent's pivot; it follows the
// anchored position when the parent's rect changes, and setting it re-derives the anchored
// position, so tweens and direct moves of localPosition keep working. Reparenting follows the
// plain transform (local values kept, or the world position with worldPositionStays) and
// re-derives the anchored position in the new parent.
//
// Under a screen-space canvas the world space is the screen: world positions are pixels,
// origin bottom-left.
class RectTransform : public Transform {
  public:
    RectTransform() = default;
    RectTransform(const RectTransform& other);
    ~RectTransform() override = default;

    Vector2 anchorMin() const { return anchorMinValue; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMaxValue; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivotValue; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDeltaValue; }
    void SetSizeDelta(Vector2 v);
    Vector2 anchoredPosition() const { return anchoredPos; }
    void SetAnchoredPosition(Vector2 v);
    // Anchors, pivot, position and size in one go (scene builders).
    void Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
             Vector2 sizeDelta);

    // Size along one axis (0 = x, 1 = y) whatever the anchors are.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Own rectangle in local units, relative to the pivot.
    Rect rect() const;
    Vector2 size() const;

    // Corners in screen pixels (bottom-left, top-left, top-right, bottom-right), with every
    // scale and rotation up the hierarchy applied.
    std::array<Vector2, 4> GetWorldCorners() const;
    // Axis-aligned screen box of the corners, pixels, origin bottom-left.
    Rect ScreenRect() const;
    // The same box in canvas units, origin at the canvas's bottom-left corner.
    Rect CanvasRect() const;
    // Hit test by inverse transform, so rotated and scaled elements are exact.
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // Screen pixel to this rect's local units (relative to its pivot); false when the
    // transform is degenerate (zero scale).
    bool ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const;

    // The canvas this element belongs to (nearest Canvas up the hierarchy), or null.
    Canvas* canvas() const;

    // Re-places this element and its descendants from their anchored positions; called when
    // a parent's rect changes.
    void ApplyLayout();

    void OnAttached() override;

  protected:
    void OnTransformChanged() override;

  private:
    Vector2 AnchorReference() const;
    Rect ParentRect() const;
    void RefreshChildren();

    Vector2 anchorMinValue{0.5f, 0.5f};
    Vector2 anchorMaxValue{0.5f, 0.5f};
    Vector2 pivotValue{0.5f, 0.5f};
    Vector2 sizeDeltaValue{100, 100};
    Vector2 anchoredPos;
    bool applying = false;
    bool copied = false;
};

} // namespace engine
