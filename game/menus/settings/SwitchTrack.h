#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"

namespace game {

// The bar under a switch knob: shows its "on" or "off" drawing by where the knob stands, so
// the bar follows whoever moves the knob.
class SwitchTrack : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> knob;
    engine::SpritePtr onSprite;
    engine::SpritePtr offSprite;
    float middleX = 102; // between the knob's two stops

    void Update() override;
};

} // namespace game
