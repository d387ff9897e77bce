/*
 * Turns a 0..1 value and a handle size into the handle's anchors inside its parent, and pointer
 * positions back into values. The setters and drags go through Set, which clamps and snaps the
 * value, and moves the handle and emits onValueChanged only when the value differs. A press on the
 * handle stores the grip in offset, which UpdateDrag subtracts on each move.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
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

int Scrollbar::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Scrollbar::Awake() {
    UpdateVisuals();
}

void Scrollbar::SetValue(float v) {
    Set(v, true);
}
void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Scrollbar::Set(float v, bool notify) {
    if (std::isnan(v)) {
        Log::Warning("scroll bar value of " + name() + " is not a number; using 0");
        v = 0;
    }
    v = Mathf::Clamp01(v);
    // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25.
    if (numberOfSteps > 1) v = std::round(v * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    if (v == current) return;
    current = v;
    UpdateVisuals();
    if (notify) Guarded("scroll bar value changed", [&] { onValueChanged.Emit(current); });
}

void Scrollbar::SetSize(float s) {
    handleSize = std::isnan(s) ? 0.f : Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    // The handle travels over what its own size leaves free: value 0.5 with size 0.2 gives anchors
    // 0.4..0.6, and value 1 gives 0.8..1.
    float movement = (reversed() ? 1 - current : current) * (1 - handleSize);
    Vector2 min{0, 0}, max{1, 1};
    SetAxis(min, axis(), movement);
    SetAxis(max, axis(), movement + handleSize);
    if (handle->anchorMin() != min || handle->anchorMax() != max) handle->SetAnchors(min, max);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    offset = {};
    RectTransform* handle = handleRect.Get();
    Vector2 local;
    if (handle && handle->ContainsScreenPoint(e.position) && handle->ScreenPointToLocal(e.position, local)) {
        offset = local - handle->rect().center(); // keep the grip where the handle was taken
        return;
    }
    UpdateDrag(e.position);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    UpdateDrag(e.position);
}

void Scrollbar::UpdateDrag(Vector2 screenPoint) {
    RectTransform* handle = handleRect.Get();
    auto container = handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
    if (!container) return;
    Vector2 local;
    if (!container->ScreenPointToLocal(screenPoint, local)) return;
    Rect area = container->rect();
    int a = axis();
    float areaSize = a == 0 ? area.width : area.height;
    float remaining = areaSize * (1 - handleSize);
    // A handle that fills the area has nowhere to go, and the division below needs a length above
    // zero.
    if (remaining <= 0) return;
    // The handle's lower edge relative to the sliding area's lower edge.
    float corner = Axis(local - offset, a) - Axis({area.x, area.y}, a) - areaSize * handleSize * 0.5f;
    // Area 200, size 0.2, pointer 120 from the lower edge: corner is 120 - 20 = 100 of 160
    // remaining, so 0.625. That places the handle at 100..140, centred on the pointer. Set clamps
    // drags beyond the ends.
    float v = corner / remaining;
    SetValue(reversed() ? 1 - v : v);
}

} // namespace engine
