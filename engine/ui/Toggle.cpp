/*
 * Keeps the check mark in step with the on state: Awake applies the initial state, and clicks go
 * through SetIsOn, which notifies only on a change.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::Awake() {
    UpdateGraphic();
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(on);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    on = value;
    UpdateGraphic();
}

void Toggle::SetIsOn(bool value) {
    if (value == on) return;
    SetIsOnWithoutNotify(value);
    // State and graphic are already updated when listeners run.
    Guarded("toggle value changed", [&] { onValueChanged.Emit(on); });
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!on);
}

} // namespace engine
