#pragma once
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// Brings an activity's camera button in when the activity is finished and takes it away
// again when it is not: `shownWhen` says so each frame. A camera that has taken its photo
// (its button no longer pressable) stays away, as the dress-up's does, and so does every camera
// once the scene fades out.
class CameraButtonCue : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> button;
    std::function<bool()> shownWhen;

    void Update() override;
};

} // namespace game
