#pragma once
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Runs onClick when pressed and released over it while it is usable. A press that turns
// into a drag of a scroll view around it does not click.
class Button : public Selectable, public IPointerClickHandler {
  public:
    Signal<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace engine
