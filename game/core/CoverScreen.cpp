/*
 * Scales a drawing to fill the camera's view and centres it there, keeping its depth.
 */
#include "game/core/CoverScreen.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"

namespace game {

void CoverScreen::Fit() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || baseWidth <= 0 || baseHeight <= 0) return;
    engine::Rect view = cam->WorldRect();
    // The larger ratio wins: a 16 by 12 view needs 0.83 and 1.11, so 1.11 fills the height and
    // crops the sides.
    float s = std::max(view.width / baseWidth, view.height / baseHeight);
    engine::Vector3 cur = transform()->localScale();
    if (cur.x != s || cur.y != s) transform()->SetLocalScale({s, s, 1});
    engine::Vector3 p = transform()->position();
    if (p.x != view.center().x || p.y != view.center().y)
        transform()->SetPosition({view.center().x, view.center().y, p.z});
}

} // namespace game
