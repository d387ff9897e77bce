#pragma once
#include "engine/core/Signal.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

// A check box: a click flips isOn; `graphic` (the check mark) is shown only while on.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Ref<Graphic> graphic;
    Signal<bool> onValueChanged;

    bool isOn() const { return on; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& eventData) override;
    void Awake() override;

  private:
    void UpdateGraphic();
    bool on = true;
};

} // namespace engine
