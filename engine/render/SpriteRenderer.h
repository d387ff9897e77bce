#pragma once
#include <array>

#include "engine/render/ColorTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMaskInteraction.h"
#include "engine/render/SpriteTarget.h"

namespace engine {

// Draws one sprite at its object's transform, placed by the sprite's pivot, tinted by
// `color`. Flips mirror the picture about the pivot.
class SpriteRenderer : public Renderer, public ColorTarget, public SpriteTarget {
  public:
    SpritePtr sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    Rect bounds() const override;
    // Where the sprite's bottom-left, bottom-right, top-right and top-left corners land.
    std::array<Vector2, 4> WorldCorners() const;
    void AppendEntries(std::vector<RenderEntry>& out) const override;

    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }
    SpritePtr GetSprite() const override { return sprite; }
    void SetSprite(SpritePtr value) override { sprite = std::move(value); }
};

} // namespace engine
