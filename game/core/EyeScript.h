#pragma once
#include <string_view>

#include "engine/object/Behaviour.h"

namespace game {

// Blinks: the closed eyelid shows for a quarter second at random intervals.
class EyeScript : public engine::Behaviour {
public:
    float minDelay = 2;
    float maxDelay = 5;
    bool IsSpriteBased = false;
    bool IsImageBased = false;

    void Start() override { OpenEyeLid(); }
    void OpenEyeLid();
    void CloseEyeLid();

    bool CallMethod(std::string_view name, const int* arg) override;

private:
    void ShowLid(bool shown);
};

} // namespace game
