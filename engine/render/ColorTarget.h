#pragma once
#include "engine/core/Math.h"

namespace engine {

// Anything whose tint can be read and written: sprite renderers, UI images and texts.
// Animators and tweens drive colour and alpha through this, so they need not know the
// concrete component. Find it with GetComponent<ColorTarget>().
class ColorTarget {
  public:
    virtual ~ColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& value) = 0;

    float GetAlpha() const { return GetColor().a; }
    void SetAlpha(float alpha) {
        Color c = GetColor();
        c.a = alpha;
        SetColor(c);
    }
};

} // namespace engine
