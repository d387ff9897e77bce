#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

// Shows `target` exactly while `source` is shown: a UI label that belongs to a world object
// (the strip's countdown digits on their plate) comes and goes with it. It sits on an object
// of its own that stays active.
class FollowActive : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> source;
    engine::Ref<engine::GameObject> target;

    void Start() override { Follow(); }
    void Update() override { Follow(); }

  private:
    void Follow() {
        if (!source || !target) return;
        bool shown = source->activeInHierarchy();
        if (target->activeSelf() != shown) target->SetActive(shown);
    }
};

} // namespace game
