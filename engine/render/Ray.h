#pragma once
#include "engine/core/Math.h"

namespace engine {

// A half-line in world space. In this 2D world a pointer's ray starts at its world point
// on the camera's plane and runs into the screen (+z); see Camera::ScreenPointToRay.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
