/*
 * A click emits onClick, inside Guarded, only while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    Guarded("button click", [&] { onClick.Emit(); });
}

} // namespace engine
