#pragma once
#include "engine/object/Behaviour.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace game {

// A garment drawn from the neckline down: fillAmount 0..1 is the share of the drawing shown,
// from its top edge. It sits on a world sprite (the camera zooms on the girl), so the fill
// is a crop of the sprite's region that keeps the drawing where it stands.
class GarmentFill : public engine::Behaviour {
  public:
    // The whole drawing; set by the builder before the first fill.
    engine::SpritePtr fullSprite;
    // Every garment fill tween carries this id, so the garment handlers can stop exactly those.
    static constexpr const char* kTweenId = "garmentFill";

    void Awake() override;
    float fillAmount() const { return fill; }
    void SetFillAmount(float value);
    // Tweens the fill to `end` over `duration` seconds of game time.
    engine::Tween FillTo(float end, float duration);

  private:
    void Apply();
    float fill = 1;
};

// The garment on an object, or null.
GarmentFill* Garment(engine::GameObject* go);

} // namespace game
