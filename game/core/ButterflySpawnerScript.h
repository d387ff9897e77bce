#pragma once
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

// Sends decorative butterflies across the scene: clones of random templates at random
// intervals. Lives on the main camera object.
class ButterflySpawnerScript : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> leftPlanes;
    std::vector<engine::Ref<engine::GameObject>> leftPlanesToInstantiate;
    float maxLeftDelay = 6;
    float minLeftDelay = 3;
    float leftPlaneSpeed = 0;

    void Start() override;
    void Update() override;
    void LeftPlaneDestroyed(engine::GameObject* tmp);

  private:
    engine::Routine Delay();
    bool instantiateLeftPlane = false;
};

} // namespace game
