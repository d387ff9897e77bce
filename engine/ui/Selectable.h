#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

// Base of the controls a press can select (buttons, sliders, scroll bars, toggles). It is
// usable while interactable, its object is active, it is enabled and no canvas group above
// turns interaction off. With the colour-tint transition its target graphic (by default the
// graphic on its own object) shows the normal, pressed, selected or disabled tint at once.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    enum class Transition { None, ColorTint };

    Selectable() = default;
    Selectable(const Selectable& other);
    ~Selectable() override = default;

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // Empty: the graphic on the same object.
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool IsPressed() const { return pointerDown; }
    Graphic* ResolvedTargetGraphic() const;
    // The tint for the current state (white without the colour-tint transition).
    Color CurrentTint() const;

    // A press selects it when it is usable.
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    // Follows a target graphic changed after it was enabled.
    void Update() override;

  private:
    void LinkTarget();
    Ref<Graphic> linked;
    bool pointerDown = false;
};

} // namespace engine
