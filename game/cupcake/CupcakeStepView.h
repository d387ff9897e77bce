#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class CupCakeDeco;

// The step strip at the top and the title on each panel's ribbon, read off the decoration's
// step: the panels before it are done, its own is worked on. A title rides on its panel, so it
// slides in with it.
class CupcakeStepView : public engine::Behaviour {
  public:
    struct Step {
        engine::Ref<engine::GameObject> panel;
        engine::Ref<engine::RectTransform> title;
        engine::Ref<engine::Image> badge;
        engine::Ref<engine::GameObject> tick;
    };
    std::vector<Step> steps; // in the order of CupcakeStep
    engine::Ref<CupCakeDeco> deco;
    engine::Ref<engine::RectTransform> doneTitle; // shown once every panel is gone, until
    engine::Ref<engine::GameObject> nextButton;   // the next button has been pressed
    engine::Vector3 titleOffset{0, 2.47f, 0};     // from a panel's centre to its ribbon, world units
    engine::SpritePtr upcomingBadge, currentBadge, doneBadge;

    // The step being worked on: the decoration's step, at most the number of steps (every one
    // done, or no decoration to read).
    int CurrentStep() const;

    void Update() override;

  private:
    void Place(engine::RectTransform& title, engine::Vector3 world) const;
};

} // namespace game
