#pragma once
#include "engine/core/Signal.h"

namespace game::activity {

// While an activity (or a selection screen) is enabled, every scene load is reported to
// analytics as a game scene.
class SceneLoadReport {
  public:
    void Start();
    void Stop();

  private:
    engine::Connection connection;
};

} // namespace game::activity
