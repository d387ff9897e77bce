#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Registry.h"

namespace engine {

class Graphic;
class RectTransform;

// A screen-space overlay: the root of a UI tree (a GameObject with a Canvas and a
// RectTransform). Its units follow a 1920x1080 reference scaled to the screen height, so a
// canvas is always 1080 units high and Screen::width() / scaleFactor() units wide (1440 at 4:3,
// 2400 at 20:9); edge-anchored elements stay on screen at every aspect.
//
// Canvases draw by sortingOrder (higher on top; equal orders in creation order). A canvas
// nested in another draws inline with its parent, unless it sets overrideSorting, which makes
// it a layer of its own at its sortingOrder.
class Canvas : public Behaviour {
  public:
    Canvas() = default;
    Canvas(const Canvas& other);
    ~Canvas() override;

    int sortingOrder = 0;
    bool overrideSorting = false;
    Vector2 referenceResolution{1920, 1080};

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    bool isRootCanvas() const;
    // The root canvas above this one (itself when it is a root).
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;
    // The sortingOrder this canvas draws at (a nested canvas without overrideSorting uses its
    // parent's).
    int renderOrder() const;

    // Graphics of this canvas's layer, back to front (hierarchy order, later siblings on
    // top), leaving out inactive objects, disabled graphics and nested override canvases.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    // Puts a root canvas's rect on the current screen size (position at the screen centre,
    // scaled by scaleFactor) and lays out its tree when the size changed.
    void SyncWithScreen();

    // Active, enabled canvas layers (roots and override canvases), back to front.
    static std::vector<Canvas*> LayersInDrawOrder();
    // Every graphic of every layer, back to front: what the UI pass draws.
    static std::vector<Graphic*> AllGraphicsInDrawOrder();
    // Syncs every root canvas with the screen (the UI input step and the renderer call this).
    static void ForceUpdateCanvases();
    static Registry<Canvas>& All();

    void OnAttached() override;
    void Awake() override;

  private:
    void Collect(const class Transform* t, std::vector<Graphic*>& out, bool isRoot) const;
    int lastWidth = -1;
    int lastHeight = -1;
};

} // namespace engine
