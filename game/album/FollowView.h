#pragma once
#include "engine/object/Behaviour.h"

namespace game {

// Keeps its object at the centre of the main camera's view, scaled with the zoom, so what
// hangs from it (the photo frame) looks the same at every close view.
class FollowView : public engine::Behaviour {
  public:
    // The camera size at which the object has scale 1.
    float referenceSize = 8;
    void Update() override;
};

} // namespace game
