/*
 * Tracks whether a control is pressed, and works out its tint on request from that, its usability
 * and the event system's selection. The control registers itself as the tintSource of its target
 * graphic. Update repeats the link, so a changed target is picked up, and OnDisable withdraws it.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

Selectable::Selectable(const Selectable& other)
    : Behaviour(other), IPointerDownHandler(other), IPointerUpHandler(other),
      interactable(other.interactable), transition(other.transition), colors(other.colors),
      targetGraphic(other.targetGraphic) {
    // A target on the original's own object means "my graphic": the clone uses its own.
    if (Graphic* g = other.targetGraphic.Get(); g && g->gameObject() == other.gameObject())
        targetGraphic.Reset();
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(transform());
}

Graphic* Selectable::ResolvedTargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

Color Selectable::CurrentTint() const {
    if (transition != Transition::ColorTint) return Color::white();
    Color c = colors.normalColor;
    // The order decides: disabled hides pressed, and pressed hides selected.
    if (!IsInteractable())
        c = colors.disabledColor;
    else if (pointerDown)
        c = colors.pressedColor;
    else if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        c = colors.selectedColor;
    float k = colors.colorMultiplier;
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}

void Selectable::LinkTarget() {
    Graphic* g = ResolvedTargetGraphic();
    if (linked.Get() == g) return;
    // Cleared only while this control is still the source, since another one may have claimed the
    // graphic.
    if (Graphic* old = linked.Get(); old && old->tintSource == this) old->tintSource.Reset();
    linked = g;
    if (g) g->tintSource = this;
}

void Selectable::OnEnable() {
    LinkTarget();
}
void Selectable::Update() {
    LinkTarget();
}

void Selectable::OnDisable() {
    // A release that does not arrive while disabled would otherwise leave the control pressed when
    // enabled again.
    pointerDown = false;
    if (Graphic* old = linked.Get(); old && old->tintSource == this) old->tintSource.Reset();
    linked.Reset();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown = true;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

// Has no IsInteractable test, so a control turned off during a press is still released.
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown = false;
}

} // namespace engine
