#pragma once
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"

namespace game {

// Blinks: the closed eyelid shows for a quarter second at random intervals.
class EyeScript : public engine::Behaviour {
  public:
    float minDelay = 2;
    float maxDelay = 5;
    bool IsSpriteBased = false;
    bool IsImageBased = false;
    // Make-up that lies on the lid (eye shadow): while a sprite lid is shut it is drawn just
    // over it, in this order, so the closed eye still wears it; open, it keeps its own order.
    std::vector<engine::Ref<engine::Renderer>> drawnOnLid;

    void Start() override { OpenEyeLid(); }
    void OpenEyeLid();
    void CloseEyeLid();

    bool CallMethod(std::string_view name, const int* arg) override;

  private:
    void ShowLid(bool shown);
    void LiftLidMakeup(bool shut);

    std::vector<int> openOrders; // of drawnOnLid while they are lifted
};

} // namespace game
