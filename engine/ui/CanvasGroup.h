#pragma once
#include "engine/object/Behaviour.h"

namespace engine {

class Transform;

// Fades and locks a whole panel: alpha multiplies every graphic below, interactable false
// makes every selectable below unusable, blocksRaycasts false lets presses pass through
// every graphic below. Groups multiply down the hierarchy until one sets ignoreParentGroups.
class CanvasGroup : public Behaviour {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined effect of the enabled groups on `t` and above it.
    static float AlphaAt(const Transform* t);
    static bool InteractableAt(const Transform* t);
    static bool BlocksRaycastsAt(const Transform* t);
};

} // namespace engine
