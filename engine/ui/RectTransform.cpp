/*
 * Keeps a transform's local position in step with its anchors, pivot, size delta and anchored
 * position. Setters store a value and call ApplyLayout, which places this rect and then refreshes
 * its child rects. A move made from outside goes the other way: OnTransformChanged works the
 * anchored position back out of the local position, and the applying flag tells the two cases
 * apart. Sizes are not stored but computed up through the parents when asked for.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
float& AxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
} // namespace

RectTransform::RectTransform(const RectTransform& other)
    : Transform(other), anchorMinValue(other.anchorMinValue), anchorMaxValue(other.anchorMaxValue),
      pivotValue(other.pivotValue), sizeDeltaValue(other.sizeDeltaValue), anchoredPos(other.anchoredPos),
      copied(true) {}

void RectTransform::OnAttached() {
    // Replacing a plain transform keeps where the object is; a clone keeps its layout.
    if (!copied) anchoredPos = Vector2(localPosition()) - AnchorReference();
    // The flag covers one attachment only; a later one derives the anchored position again.
    copied = false;
}

Rect RectTransform::ParentRect() const {
    // Under a plain transform the parent rect is empty, so anchors add nothing and the size delta
    // is the size.
    if (auto p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

// The anchored share of the parent plus the size delta: in a parent 1920 wide, anchors 0 to 1 with
// a delta of -40 give 1880.
Vector2 RectTransform::size() const {
    Rect pr = ParentRect();
    return {pr.width * (anchorMaxValue.x - anchorMinValue.x) + sizeDeltaValue.x,
            pr.height * (anchorMaxValue.y - anchorMinValue.y) + sizeDeltaValue.y};
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    // The local origin is the pivot: 100 wide with pivot 0.5 runs from -50 to 50.
    return {-pivotValue.x * s.x, -pivotValue.y * s.y, s.x, s.y};
}

// The point that anchoredPos is measured from, in the parent's local units. In a parent from -960
// to 960, anchors 0.5 to 1 span 0 to 960, and pivot 0.5 picks 480.
Vector2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    Vector2 lo{pr.x + anchorMinValue.x * pr.width, pr.y + anchorMinValue.y * pr.height};
    Vector2 hi{pr.x + anchorMaxValue.x * pr.width, pr.y + anchorMaxValue.y * pr.height};
    return {lo.x + (hi.x - lo.x) * pivotValue.x, lo.y + (hi.y - lo.y) * pivotValue.y};
}

void RectTransform::ApplyLayout() {
    Vector2 p = AnchorReference() + anchoredPos;
    Vector3 cur = localPosition();
    if (cur.x != p.x || cur.y != p.y) {
        // Marks the move as the layout's own, so that OnTransformChanged does not recompute
        // anchoredPos from it.
        applying = true;
        SetLocalPosition({p.x, p.y, cur.z});
        applying = false;
    }
    // Runs even when the position stayed the same, since a changed size or pivot still moves the
    // children.
    RefreshChildren();
}

void RectTransform::RefreshChildren() {
    // A child with a plain transform is skipped, along with everything below it.
    for (Transform* child : Children())
        if (auto rt = dynamic_cast<RectTransform*>(child)) rt->ApplyLayout();
}

void RectTransform::OnTransformChanged() {
    if (!applying) anchoredPos = Vector2(localPosition()) - AnchorReference();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMinValue = v;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMaxValue = v;
    ApplyLayout();
}

// Stores both anchors before a single layout pass, so children are not laid out for a half-changed
// state.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMinValue = min;
    anchorMaxValue = max;
    ApplyLayout();
}

void RectTransform::SetPivot(Vector2 v) {
    pivotValue = v;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDeltaValue = v;
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPos = v;
    ApplyLayout();
}

void RectTransform::Set(Vector2 min, Vector2 max, Vector2 pivot, Vector2 anchoredPosition,
                        Vector2 sizeDelta) {
    anchorMinValue = min;
    anchorMaxValue = max;
    pivotValue = pivot;
    anchoredPos = anchoredPosition;
    sizeDeltaValue = sizeDelta;
    ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float value) {
    if (axis != 0 && axis != 1) return;
    Rect pr = ParentRect();
    float parentSize = axis == 0 ? pr.width : pr.height;
    float span = axis == 0 ? anchorMaxValue.x - anchorMinValue.x : anchorMaxValue.y - anchorMinValue.y;
    // Solves size() for the delta: for a size of 600 in a parent of 1000 with anchors 0.5 apart,
    // the delta is 100.
    AxisOf(sizeDeltaValue, axis) = value - parentSize * span;
    ApplyLayout();
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    Affine2D m = LocalToWorld();
    // Bottom-left, top-left, top-right, bottom-right in local axes. Graphic::PopulateMesh pairs
    // its texture corners with this order.
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
            m.Apply({r.xMax(), r.y})};
}

Rect RectTransform::ScreenRect() const {
    // The box around all four corners, so a rotated rect gives a box larger than itself.
    auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectTransform::CanvasRect() const {
    Rect r = ScreenRect();
    Canvas* c = canvas();
    float s = c ? c->scaleFactor() : 1.f;
    // A scale of zero cannot be divided by, so the rect stays in screen pixels.
    if (s <= 0) return r;
    return {r.x / s, r.y / s, r.width / s, r.height / s};
}

bool RectTransform::ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const {
    Affine2D m = LocalToWorld();
    // A determinant near zero, as when an axis is scaled to 0, has no usable inverse. local is
    // left untouched, and ContainsScreenPoint counts it as a miss.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    local = m.Inverse().Apply(screenPoint);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    if (!ScreenPointToLocal(screenPoint, local)) return false;
    // Testing in local space keeps the hit area exact for rotated and scaled rects, unlike the box
    // from ScreenRect.
    Rect r = rect();
    // Closed on both ends: a press on the edge of a full-screen element still hits it.
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

Canvas* RectTransform::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

} // namespace engine
