#pragma once
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game::activity {

// The instruction pop-up an activity opens with: its panel (child 1) scales in as the scene's
// fade-in ends and game time stops while it is read; its close button scales it out, time goes
// on, the scene's buttons come alive and the activity begins. Child 0 (the shade behind it) is
// shown and hidden with it.
class IntroPopUp {
  public:
    // Opens `popUp` for `owner`, whose `begin` runs once it has closed. Without a pop-up (logged
    // with `missing`) there is nothing to wait for: the activity begins at once.
    void Open(engine::Behaviour& owner, engine::Ref<engine::GameObject> popUp, float shownScale,
              const std::string& missing, std::function<void()> begin);
    // One close per opening, however often the button is pressed.
    void Close();

  private:
    void Closed();

    engine::Ref<engine::Behaviour> owner;
    engine::Ref<engine::GameObject> popUp;
    std::function<void()> begin;
    bool closing = false;
};

} // namespace game::activity
