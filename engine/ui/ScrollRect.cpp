/*
 * Scrolls a content rect by comparing it with the view as two boxes in the view's local space. The
 * drag handlers place the content relative to where the drag began; Update springs, glides or
 * clamps it after release, and during a drag measures the speed the glide will start from. Update
 * then compares the outcome with the last recorded state and, on a change, refreshes the scroll
 * bars and emits onValueChanged. A moved bar scrolls the content through a connection that
 * updatingBars mutes while the bars are being set from here.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Critically damped spring towards target (the usual game smoothing step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // An elasticity of 0 would otherwise divide by zero in omega.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    // Approximates e^-x: x = 1 gives 1 / 2.715 = 0.368. It stays within 0..1 however long the
    // frame is, so a slow frame cannot make the spring blow up.
    float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float result = target + (change + temp) * exp;
    // Do not overshoot.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = (result - target) / dt;
    }
    return result;
}

// How far content dragged past an end by `over` actually moves: less and less.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // In a view of 200, an overshoot of 100 gives k = 1 - 1 / 1.275 = 0.216, a move of about 43. k
    // stays below 1, so the pull cannot exceed one view size.
    float k = 1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1);
    return k * viewSize * (over < 0 ? -1.f : 1.f);
}

// Drags are measured in the parent's space because it stays still while the content moves. Fails
// when the parent's matrix has no inverse, as with zero scale; without a parent the screen point
// is used as it is.
bool ToParentLocal(const RectTransform& content, Vector2 screen, Vector2& out) {
    const Transform* p = content.parent();
    Affine2D m = p ? p->LocalToWorld() : Affine2D{};
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    out = m.Inverse().Apply(screen);
    return true;
}
} // namespace

// Copies the settings only: a clone starts at rest, not dragging, with no bars linked and none of
// the original's onValueChanged listeners.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other), IInitializePotentialDragHandler(other), IBeginDragHandler(other), IDragHandler(other),
      IEndDragHandler(other), content(other.content), viewport(other.viewport), horizontal(other.horizontal),
      vertical(other.vertical), movementType(other.movementType), elasticity(other.elasticity),
      inertia(other.inertia), decelerationRate(other.decelerationRate),
      horizontalScrollbar(other.horizontalScrollbar), verticalScrollbar(other.verticalScrollbar) {}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

bool ScrollRect::ComputeBounds(Bounds& view, Bounds& cb) const {
    RectTransform* vr = ViewRect();
    RectTransform* c = content.Get();
    if (!vr || !c) return false;
    Rect v = vr->rect();
    view = {{v.x, v.y}, {v.xMax(), v.yMax()}};
    Affine2D m = vr->LocalToWorld().Inverse() * c->LocalToWorld();
    Rect r = c->rect();
    Vector2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
                          m.Apply({r.xMax(), r.y})};
    cb = {corners[0], corners[0]};
    for (const Vector2& p : corners) {
        cb.min = {std::min(cb.min.x, p.x), std::min(cb.min.y, p.y)};
        cb.max = {std::max(cb.max.x, p.x), std::max(cb.max.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot, so it rests
    // where its pivot says instead of being pushed to one end.
    Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        float excess = At(view.size(), a) - At(cb.size(), a);
        if (excess <= 0) continue;
        // With a view of 200 and content at 0..50 with pivot 0, excess is 150 and the centre moves
        // from 25 to 100, giving 0..200: all the padding goes on the side away from the pivot.
        float centre = (At(cb.min, a) + At(cb.max, a)) * 0.5f - excess * (At(pivot, a) - 0.5f);
        float half = At(view.size(), a) * 0.5f;
        At(cb.min, a) = centre - half;
        At(cb.max, a) = centre + half;
    }
    return true;
}

// Returns the shift that makes the content, once moved by delta, cover the view again; zero where
// there is no gap. ComputeBounds makes the content at least view-sized, so one axis cannot have a
// gap at both ends.
Vector2 ScrollRect::CalculateOffset(const Bounds& view, const Bounds& cb, Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) continue;
        float lo = At(cb.min, a) + At(delta, a);
        float hi = At(cb.max, a) + At(delta, a);
        float minOffset = At(view.min, a) - lo;
        float maxOffset = At(view.max, a) - hi;
        if (minOffset < -0.001f)
            At(offset, a) = minOffset;
        else if (maxOffset > 0.001f)
            At(offset, a) = maxOffset;
    }
    return offset;
}

// Not clamped: content pulled past an end reads below 0 or above 1. A view at 0..200 over content
// at -100..300 has 200 hidden and gives 0.5.
float ScrollRect::NormalizedOnAxis(int a) const {
    Bounds view, cb;
    if (!ComputeBounds(view, cb)) return 0;
    float hidden = At(cb.size(), a) - At(view.size(), a);
    if (hidden <= 0.001f) return At(view.min, a) > At(cb.min, a) + 0.001f ? 1.f : 0.f;
    return (At(view.min, a) - At(cb.min, a)) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(int a, float value) {
    Bounds view, cb;
    RectTransform* c = content.Get();
    if (!c || !ComputeBounds(view, cb) || std::isnan(value)) return;
    float hidden = At(cb.size(), a) - At(view.size(), a);
    // With a view at 0..200 and content at 0..400, a value of 0.25 wants the content's lower edge
    // at -50.
    float wantedMin = At(view.min, a) - value * hidden;
    Vector3 local = c->localPosition();
    float now = a == 0 ? local.x : local.y;
    float target = now + wantedMin - At(cb.min, a);
    // Returns before the velocity is cleared, so setting the position it already has does not halt
    // a glide.
    if (std::fabs(target - now) <= 0.01f) return;
    (a == 0 ? local.x : local.y) = target;
    c->SetLocalPosition(local);
    At(velocity, a) = 0;
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}
void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedOnAxis(0, v.x);
    SetNormalizedOnAxis(1, v.y);
}
float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedOnAxis(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalizedOnAxis(0, v);
}
float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedOnAxis(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalizedOnAxis(1, v);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (p != now) c->SetAnchoredPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!isActiveAndEnabled() || !c) return;
    if (!ToParentLocal(*c, e.position, pointerStartLocal)) return;
    contentStartPosition = c->anchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.Get();
    Bounds view, cb;
    if (!dragging || !c || !isActiveAndEnabled() || !ComputeBounds(view, cb)) return;
    Vector2 local;
    if (!ToParentLocal(*c, e.position, local)) return;
    // Measured from the start of the drag, not from the last event, so the rubber-band pull does
    // not build up from event to event.
    Vector2 position = contentStartPosition + (local - pointerStartLocal);
    Vector2 offset = CalculateOffset(view, cb, position - c->anchoredPosition());
    position = position + offset;
    // The position now rests on the edge; elastic content gets part of the overshoot back. An
    // offset of -100 in a view of 200 adds about 43.
    if (movementType == MovementType::Elastic)
        for (int a = 0; a < 2; ++a)
            if (At(offset, a) != 0) At(position, a) -= RubberDelta(At(offset, a), At(view.size(), a));
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging = false;
}

void ScrollRect::OnEnable() {
    LinkScrollbars();
}

void ScrollRect::OnDisable() {
    hLink.connection.Disconnect();
    vLink.connection.Disconnect();
    hLink.bar.Reset();
    vLink.bar.Reset();
    dragging = false;
    velocity = {};
    // Makes the first Update after enabling again set up the bars without emitting onValueChanged.
    havePrev = false;
}

bool ScrollRect::LinkOne(Link& link, Scrollbar* bar, int a) {
    if (link.bar.Get() == bar) return false;
    link.connection.Disconnect();
    link.bar = bar;
    if (!bar) return true;
    link.connection = bar->onValueChanged.Connect([this, a](float v) {
        if (!updatingBars) SetNormalizedOnAxis(a, v);
    });
    return true;
}

bool ScrollRect::LinkScrollbars() {
    // Two separate statements, because a single || expression would skip the second bar whenever
    // the first one changed.
    bool h = LinkOne(hLink, horizontalScrollbar.Get(), 0);
    bool v = LinkOne(vLink, verticalScrollbar.Get(), 1);
    return h || v;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    Bounds view, cb;
    if (!ComputeBounds(view, cb)) return;
    // SetValue clamps, snaps and emits. Without this flag the bar's value would come straight
    // back, pulling content that is past its end to the edge and zeroing its velocity.
    updatingBars = true;
    for (int a = 0; a < 2; ++a) {
        Scrollbar* bar = (a == 0 ? horizontalScrollbar : verticalScrollbar).Get();
        if (!bar) continue;
        float contentSize = At(cb.size(), a);
        // A view of 200 over content of 400 gives 0.5; with the content 40 past an end, the handle
        // shrinks to 0.4.
        bar->SetSize(contentSize > 0
                         ? Mathf::Clamp01((At(view.size(), a) - std::fabs(At(offset, a))) / contentSize)
                         : 1.f);
        bar->SetValue(NormalizedOnAxis(a));
    }
    updatingBars = false;
}

void ScrollRect::Update() {
    RectTransform* c = content.Get();
    Bounds view, cb;
    bool newBars = LinkScrollbars();
    if (!c || !ComputeBounds(view, cb)) return;
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(view, cb, {});
    if (dt > 0) {
        if (!dragging && (offset != Vector2{} || velocity != Vector2{})) {
            Vector2 position = c->anchoredPosition();
            for (int a = 0; a < 2; ++a) {
                // The spring takes precedence over the glide and works with inertia off.
                if (movementType == MovementType::Elastic && At(offset, a) != 0) {
                    float speed = At(velocity, a);
                    float now = At(c->anchoredPosition(), a);
                    At(position, a) = SmoothDamp(now, now + At(offset, a), speed, elasticity, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                    At(velocity, a) = speed;
                } else if (inertia) {
                    // The power of dt keeps the glide independent of the frame rate: at 0.135,
                    // 1000 units per second drop to 135 after one second.
                    At(velocity, a) *= std::pow(decelerationRate, dt);
                    if (std::fabs(At(velocity, a)) < 1) At(velocity, a) = 0;
                    At(position, a) += At(velocity, a) * dt;
                } else {
                    At(velocity, a) = 0;
                }
            }
            if (movementType == MovementType::Clamped) {
                Vector2 more = CalculateOffset(view, cb, position - c->anchoredPosition());
                position = position + more;
            }
            SetContentAnchoredPosition(position);
            ComputeBounds(view, cb);
        }
        if (dragging && inertia) {
            // A pointer held still makes this 0, so the velocity fades before the release. A frame
            // of 0.02 s blends in a fifth of the new speed.
            Vector2 moved = (c->anchoredPosition() - prevPosition) / dt;
            float k = std::min(1.f, dt * 10);
            velocity = velocity + (moved - velocity) * k;
        }
    }
    bool changed =
        !havePrev || !(view == prevView) || !(cb == prevContent) || c->anchoredPosition() != prevPosition;
    if (changed) {
        UpdateScrollbars(offset);
        // The first frame only sets the bars up; nothing has moved yet.
        if (havePrev)
            Guarded("scroll view value changed", [&] { onValueChanged.Emit(normalizedPosition()); });
        prevView = view;
        // These bounds date from before the handlers ran, so a move made by a handler shows up as
        // a change on the next Update.
        prevContent = cb;
        prevPosition = c->anchoredPosition();
        havePrev = true;
    } else if (newBars) {
        // A bar linked while nothing moved still needs its size and value, but there is no new
        // position to report.
        UpdateScrollbars(offset);
    }
}

} // namespace engine
