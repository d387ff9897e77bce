#pragma once
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

// The interaction lock: hides a fixed list of buttons while a sequence plays and later
// shows again exactly those that were visible before.
class EnableDisableItems : public engine::Behaviour {
  public:
    static inline engine::Ref<EnableDisableItems> instance;
    std::vector<engine::Ref<engine::GameObject>> buttons;
    bool disableMultiTouch = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void DisableInteractiveItems();
    void EnableInteractiveItems();

    const std::vector<int>& HiddenBeforeLock() const { return buttonsWhichAreFalse; }

  private:
    std::vector<int> buttonsWhichAreFalse;
};

} // namespace game
