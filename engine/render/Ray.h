#pragma once
#include "engine/core/Math.h"

namespace engine {

class Camera;

// A half-line in world space. In this 2D world a pointer's ray starts at its world point
// on the camera's plane and runs into the screen (+z).
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    // The ray under a screen point (pixels, origin bottom-left) of `camera`.
    static Ray FromScreenPoint(const Camera& camera, Vector2 screen);
};

} // namespace engine
