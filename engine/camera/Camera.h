#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Ray.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Draws the scene into a picture; the app installs the platform's renderer here.
class OffscreenRenderer {
  public:
    virtual ~OffscreenRenderer() = default;
    // Renders what `camera` sees into `target` (its size is the output size) and reads
    // the pixels back into the texture. False when rendering is not possible.
    virtual bool RenderCamera(const class Camera& camera, Texture2D& target) = 0;
};

// Orthographic world camera. `orthographicSize` is half the visible height in world
// units; the width follows the screen's aspect. Screen points are pixels, origin bottom-left.
class Camera : public Behaviour {
  public:
    float orthographicSize = 5;
    Color backgroundColor{0.95f, 0.85f, 0.9f, 1};
    int depth = 0;
    // When set, Render() draws into it instead of the screen.
    Texture2DPtr targetTexture;

    void Awake() override;
    void OnDestroy() override;

    // The first enabled camera on an active object tagged "MainCamera", else the first camera.
    static Camera* main();

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector2 ScreenToWorld(Vector2 screen) const { return ScreenToWorldPoint(Vector3(screen)); }
    // Visible world rectangle.
    Rect WorldRect() const;
    float aspect() const;
    // The size of the picture this camera draws: the target texture's, else the screen's.
    int PixelWidth() const;
    int PixelHeight() const;

    // Renders into targetTexture through the running engine's off-screen renderer.
    bool Render();
    // Not owned: the app keeps its renderer alive longer than the engine.
    static void SetOffscreenRenderer(OffscreenRenderer* renderer);
    static OffscreenRenderer* offscreenRenderer();

    // The ray under a screen point (pixels, origin bottom-left): it starts on the camera's
    // plane and runs into the screen (+z).
    Ray ScreenPointToRay(Vector2 screen) const;
};

} // namespace engine
