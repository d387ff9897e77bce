/*
 * Builds a pointer's ray by letting the camera map the screen point to world space.
 */
#include "engine/render/Ray.h"

#include "engine/camera/Camera.h"

namespace engine {

Ray Ray::FromScreenPoint(const Camera& camera, Vector2 screen) {
    return {camera.ScreenToWorldPoint(Vector3(screen.x, screen.y, 0)), {0, 0, 1}};
}

} // namespace engine
