/*
 * Converts between pixels and world units for an orthographic view, and passes off-screen drawing
 * to the renderer held in the current RenderState. Cameras join a registry in Awake and leave it
 * in OnDestroy, and main() searches that registry. Both point conversions rest on WorldRect(),
 * which centres the view on the transform and takes its width from aspect().
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registries.h"
#include "engine/render/RenderState.h"
#include "engine/render/Screen.h"

namespace engine {

void Camera::Awake() {
    Registries::All<Camera>().Add(this);
}

void Camera::OnDestroy() {
    Registries::Leave(this);
}

Camera* Camera::main() {
    Camera* tagged = nullptr;
    Camera* fallback = nullptr;
    Registries::All<Camera>().ForEach([&](Camera* c) {
        // Once a tagged camera is found the remaining ones are skipped, so the first match wins.
        if (tagged || !c->isActiveAndEnabled()) return;
        if (c->CompareTag("MainCamera"))
            tagged = c;
        else if (!fallback)
            fallback = c;
    });
    return tagged ? tagged : fallback;
}

void Camera::SetOffscreenRenderer(OffscreenRenderer* renderer) {
    RenderState::Current().offscreenRenderer = renderer;
}
OffscreenRenderer* Camera::offscreenRenderer() {
    return RenderState::Current().offscreenRenderer;
}

int Camera::PixelWidth() const {
    return targetTexture ? targetTexture->Width() : Screen::width();
}
int Camera::PixelHeight() const {
    return targetTexture ? targetTexture->Height() : Screen::height();
}

float Camera::aspect() const {
    int h = PixelHeight();
    // A picture with no height counts as square, which avoids dividing by zero.
    return h > 0 ? float(PixelWidth()) / float(h) : 1.f;
}

Rect Camera::WorldRect() const {
    Vector3 c = transform()->position();
    // Size 5 on a 200×100 picture gives halves of 5 and 10, so a rectangle 20 wide and 10 high.
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    return {c.x - halfW, c.y - halfH, halfW * 2, halfH * 2};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect r = WorldRect();
    // At least one pixel each way, so an empty picture cannot divide by zero. With that 20×10 view
    // centred on the origin, pixel (150, 50) maps to x = -10 + 0.75 * 20 = 5 and y = 0.
    float w = float(std::max(1, PixelWidth())), h = float(std::max(1, PixelHeight()));
    return {r.x + screen.x / w * r.width, r.y + screen.y / h * r.height,
            transform()->position().z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Rect r = WorldRect();
    float w = float(PixelWidth()), h = float(PixelHeight());
    // z comes out relative to the camera's plane, the same offset ScreenToWorldPoint adds back.
    return {(world.x - r.x) / r.width * w, (world.y - r.y) / r.height * h,
            world.z - transform()->position().z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return {ScreenToWorldPoint(Vector3(screen.x, screen.y, 0)), {0, 0, 1}};
}

bool Camera::Render() {
    if (!targetTexture) {
        Log::Warning("camera " + name() + " has no target texture to render into");
        return false;
    }
    OffscreenRenderer* renderer = offscreenRenderer();
    if (!renderer) {
        Log::Warning("no renderer can draw camera " + name() + " off screen");
        return false;
    }
    return renderer->RenderCamera(*this, *targetTexture);
}

} // namespace engine
