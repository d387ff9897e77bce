#pragma once
#include "engine/render/Sprite.h"

namespace engine {

// Anything that shows one sprite: sprite renderers and UI images. Animators swap sprites
// (a blink) through this. Find it with GetComponent<SpriteTarget>().
class SpriteTarget {
  public:
    virtual ~SpriteTarget() = default;
    virtual SpritePtr GetSprite() const = 0;
    virtual void SetSprite(SpritePtr value) = 0;
};

} // namespace engine
