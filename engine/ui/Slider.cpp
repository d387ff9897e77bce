/*
 * Maps a value in a range to a fill and a handle on a track, and a pointer on that track back to a
 * value. The setters and drags end in Set, which clamps, refreshes the visuals and emits
 * onValueChanged if the value differs. In between lies a 0..1 position, mirrored for reversed
 * directions. A press on the handle stores the grip in offset for the drags that follow.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
} // namespace

int Slider::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::Awake() {
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // Accepts a range given backwards, such as minValue 10 and maxValue 0.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::value() const {
    // Clamped on each read, so a changed range or wholeNumbers counts without a new Set.
    return ClampValue(stored);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) Log::Warning("slider value of " + name() + " is not a number; using the minimum");
    float old = value();
    stored = ClampValue(v);
    // Runs even when the value is unchanged, so setting it again redraws the slider after a change
    // of range.
    UpdateVisuals();
    if (notify && stored != old) Guarded("slider value changed", [&] { onValueChanged.Emit(stored); });
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue, maxValue)) return 0;
    // Holds for a backwards range too: 7.5 between 10 and 0 is -2.5 / -10 = 0.25.
    return Mathf::Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(v)));
}

// Drags are measured on the parent of the handle, or else of the fill, since their anchors are
// fractions of that rect.
RectTransform* Slider::TrackRect() const {
    if (RectTransform* h = handleRect.Get()) return dynamic_cast<RectTransform*>(h->parent());
    if (RectTransform* f = fillRect.Get()) return dynamic_cast<RectTransform*>(f->parent());
    return dynamic_cast<RectTransform*>(transform());
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    float at = reversed() ? 1 - n : n;
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        Image* img = fill->GetComponent<Image>();
        // A filled image keeps full anchors and takes n unmirrored. Another fill is cut by its
        // anchors: n = 0.3 gives 0..0.3, or 0.7..1 when reversed.
        if (img && img->type == Image::Type::Filled)
            img->SetFillAmount(n);
        else if (reversed())
            SetAxis(min, axis(), at);
        else
            SetAxis(max, axis(), at);
        if (fill->anchorMin() != min || fill->anchorMax() != max) fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        // Both anchors share one point, so the handle's length along the axis comes from its
        // sizeDelta alone.
        SetAxis(min, axis(), at);
        SetAxis(max, axis(), at);
        if (handle->anchorMin() != min || handle->anchorMax() != max) handle->SetAnchors(min, max);
    }
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    offset = {};
    RectTransform* handle = handleRect.Get();
    Vector2 local;
    if (handle && handle->ContainsScreenPoint(e.position) && handle->ScreenPointToLocal(e.position, local)) {
        offset = local - handle->rect().center(); // a press on the handle does not make it jump
        return;
    }
    UpdateDrag(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    UpdateDrag(e.position);
}

void Slider::UpdateDrag(Vector2 screenPoint) {
    RectTransform* track = TrackRect();
    if (!track) return;
    Vector2 local;
    if (!track->ScreenPointToLocal(screenPoint, local)) return;
    Rect r = track->rect();
    int a = axis();
    float length = a == 0 ? r.width : r.height;
    if (length <= 0) return;
    // A pointer 50 along a track of 200 gives 0.25, which a reversed slider turns into 0.75.
    float t = Mathf::Clamp01((Axis(local - offset, a) - Axis({r.x, r.y}, a)) / length);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

} // namespace engine
