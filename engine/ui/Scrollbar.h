#pragma once
#include "engine/core/Signal.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A bar with a handle: value 0..1 places the handle along its sliding area (the handle's
// parent), size 0..1 is the handle's share of that area. Pressing the handle and dragging
// moves it; pressing the track beside it centres the handle on the press. A scroll rect
// drives its scroll bars and follows their values.
class Scrollbar : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    // Above 1, the value snaps to that many evenly spaced steps.
    int numberOfSteps = 0;
    Signal<float> onValueChanged;

    float value() const { return current; }
    // Clamped to 0..1; onValueChanged runs when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return handleSize; }
    void SetSize(float s);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void Awake() override;

  private:
    int axis() const;
    bool reversed() const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(Vector2 screenPoint);
    float current = 0;
    float handleSize = 0.2f;
    Vector2 offset;
};

} // namespace engine
