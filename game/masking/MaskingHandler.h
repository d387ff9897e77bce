#pragma once
#include "engine/core/Signal.h"
#include "engine/object/Behaviour.h"

namespace ImageMasking {

// Keeps the last transparent share measured by the canvas on the same object, where the
// makeover reads it. Subscribed exactly while enabled.
class MaskingHandler : public engine::Behaviour {
  public:
    MaskingHandler() = default;
    MaskingHandler(const MaskingHandler& other) : Behaviour(other), value(other.value) {}

    float value = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override {}
    void OnValueChange(float percentage) { value = percentage; }

  private:
    engine::Connection subscription;
};

} // namespace ImageMasking
