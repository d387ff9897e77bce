/*
 * Sends analytics events for button presses, called directly or by method name.
 */
#pragma once
#include <string_view>

#include "engine/object/Behaviour.h"

namespace game {

// Short reports for buttons to call.
class ReportEvents : public engine::Behaviour {
  public:
    // Set by LevelClicked and sent with the gameplay reports; starts at 0.
    int levelNo = 0;

    void PlayClicked();
    void LevelClicked(int levelNoSelected);
    void PauseClicked();
    void ResumeClicked();
    void Levelfailed();
    void LevelCleared();
    void GameplayStarted();
    void GameQuited();

    bool CallMethod(std::string_view name, const int* arg) override;
};

} // namespace game
