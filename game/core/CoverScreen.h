#pragma once
#include "engine/object/Behaviour.h"

namespace game {

// Keeps a full-screen drawing covering the camera's view at any aspect, from 4:3 to 20:9,
// by scaling it uniformly (the sides crop on narrow screens, the top and bottom on wide).
class CoverScreen : public engine::Behaviour {
  public:
    float baseWidth = 19.2f; // world units of the drawing at scale 1
    float baseHeight = 10.8f;

    void Start() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();
};

} // namespace game
