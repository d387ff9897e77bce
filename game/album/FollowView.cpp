/*
 * Each frame it centres its object on the main camera at z 0 and scales it with the camera's size.
 */
#include "game/album/FollowView.h"

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"

namespace game {

using namespace engine;

void FollowView::Update() {
    Camera* camera = Camera::main();
    if (!camera || referenceSize <= 0) return;
    const Vector3 at = camera->transform()->position();
    transform()->SetPosition({at.x, at.y, 0});
    // Size 4 against a reference of 8 gives scale 0.5.
    const float s = camera->orthographicSize / referenceSize;
    transform()->SetLocalScale({s, s, 1});
}

} // namespace game
