#include "engine/camera/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cams;
    return cams;
}
} // namespace

void Camera::Awake() { Cameras().push_back(this); }

void Camera::OnDestroy() {
    auto& c = Cameras();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

Camera* Camera::main() {
    Camera* fallback = nullptr;
    for (Camera* c : Cameras()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->CompareTag("MainCamera")) return c;
        if (!fallback) fallback = c;
    }
    return fallback;
}

int Camera::PixelWidth() const { return targetTexture ? targetTexture->Width() : Screen::width; }
int Camera::PixelHeight() const { return targetTexture ? targetTexture->Height() : Screen::height; }

float Camera::aspect() const {
    int h = PixelHeight();
    return h > 0 ? float(PixelWidth()) / float(h) : 1.f;
}

Rect Camera::WorldRect() const {
    Vector3 c = transform()->position();
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    return {c.x - halfW, c.y - halfH, halfW * 2, halfH * 2};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect r = WorldRect();
    float w = float(std::max(1, PixelWidth())), h = float(std::max(1, PixelHeight()));
    return {r.x + screen.x / w * r.width, r.y + screen.y / h * r.height, transform()->position().z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Rect r = WorldRect();
    float w = float(PixelWidth()), h = float(PixelHeight());
    return {(world.x - r.x) / r.width * w, (world.y - r.y) / r.height * h, world.z - transform()->position().z};
}

bool Camera::Render() {
    if (!targetTexture) {
        Log::Warning("camera " + name() + " has no target texture to render into");
        return false;
    }
    if (!offscreenRenderer) {
        Log::Warning("no renderer can draw camera " + name() + " off screen");
        return false;
    }
    return offscreenRenderer->RenderCamera(*this, *targetTexture);
}

} // namespace engine
