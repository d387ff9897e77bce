#pragma once
#include "engine/core/Signal.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue, chosen by pressing or dragging along its track.
// The fill rect stretches from the start to the value; the handle sits at the value. The
// track is the handle's parent rect, else the fill's parent, else the slider's own rect.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Signal<float> onValueChanged;

    // Clamped into minValue..maxValue (and rounded with wholeNumbers) as they are now.
    float value() const;
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void Awake() override;

  private:
    float ClampValue(float v) const;
    int axis() const;
    bool reversed() const;
    RectTransform* TrackRect() const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(Vector2 screenPoint);
    float stored = 0;
    Vector2 offset;
};

} // namespace engine
