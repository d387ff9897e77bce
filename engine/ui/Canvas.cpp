/*
 * Fits root canvases to the screen and lists graphics in the order they are drawn. Root canvases
 * take their size and scale from the screen height and the reference resolution. For drawing, the
 * root canvases and the nested ones that override sorting each form a layer; layers are sorted,
 * then each hierarchy is walked parent first.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Registries.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Registry<Canvas>& Canvas::All() {
    return Registries::All<Canvas>();
}

// The screen size last applied is not copied, as it describes what was done to the other canvas.
// Registration is not copied either; OnAttached does it.
Canvas::Canvas(const Canvas& other)
    : Behaviour(other), sortingOrder(other.sortingOrder), overrideSorting(other.overrideSorting),
      referenceResolution(other.referenceResolution) {}

Canvas::~Canvas() {
    Registries::Leave(this);
}

void Canvas::OnAttached() {
    All().Add(this);
    // Must come before SyncWithScreen, which does nothing without a RectTransform.
    gameObject()->AddComponent<RectTransform>();
    // Builders lay out children right after adding the canvas, before anything wakes.
    SyncWithScreen();
    Behaviour::OnAttached();
}

void Canvas::Awake() {
    SyncWithScreen();
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

// Any canvas above counts, even a disabled one.
bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    // Overwritten at each canvas on the way up, so the topmost one wins.
    const Canvas* root = this;
    for (const Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return const_cast<Canvas*>(root);
}

// Height alone decides: a reference height of 540 on a 1080 pixel screen gives 2, whatever the
// width. Nested canvases use the root's reference.
float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root->referenceResolution.y <= 0 || Screen::height() <= 0) return 1.f;
    return float(Screen::height()) / root->referenceResolution.y;
}

// A nested canvas that does not override takes the order of the nearest canvas above that does, or
// of the root.
int Canvas::renderOrder() const {
    for (const Canvas* c = this; c;) {
        if (c->isRootCanvas() || c->overrideSorting) return c->sortingOrder;
        const Transform* p = c->transform()->parent();
        c = p ? p->gameObject()->GetComponentInParent<Canvas>() : nullptr;
    }
    return sortingOrder;
}

void Canvas::SyncWithScreen() {
    if (!isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt || Screen::width() <= 0 || Screen::height() <= 0) return;
    float s = scaleFactor();
    // Size is in canvas units, centre in pixels: at 1920x1080 and scale 2 the size is 960x540 and
    // the centre (960, 540).
    Vector2 size{float(Screen::width()) / s, float(Screen::height()) / s};
    Vector2 centre{float(Screen::width()) * 0.5f, float(Screen::height()) * 0.5f};
    // Comparing the rect as well as the screen size undoes changes others made to it, and skips
    // the writes when nothing differs.
    bool same = Screen::width() == lastWidth && Screen::height() == lastHeight && rt->sizeDelta() == size &&
                rt->anchoredPosition() == centre && rt->pivot() == Vector2(0.5f, 0.5f) &&
                rt->localScale() == Vector3(s, s, 1) && rt->localEulerZ() == 0;
    if (same) return;
    lastWidth = Screen::width();
    lastHeight = Screen::height();
    rt->SetLocalEulerZ(0);
    rt->SetLocalScale({s, s, 1});
    rt->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
}

void Canvas::ForceUpdateCanvases() {
    All().ForEach([](Canvas* c) { c->SyncWithScreen(); });
}

std::vector<Canvas*> Canvas::LayersInDrawOrder() {
    std::vector<Canvas*> layers;
    All().ForEach([&](Canvas* c) {
        if (!c->isActiveAndEnabled()) return;
        // Such a canvas is drawn as part of the layer above it, by Collect.
        if (!c->isRootCanvas() && !c->overrideSorting) return;
        // A disabled canvas hides the canvases nested in it too.
        for (const Transform* t = c->transform()->parent(); t; t = t->parent())
            if (Canvas* up = t->gameObject()->GetComponent<Canvas>(); up && !up->enabled()) return;
        layers.push_back(c);
    });
    // Stable, so layers of equal order keep their registry order.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Canvas* a, const Canvas* b) { return a->renderOrder() < b->renderOrder(); });
    return layers;
}

// A parent's graphics come before its children's. Checking activeSelf is enough because the walk
// stops at the first inactive object.
void Canvas::Collect(const Transform* t, std::vector<Graphic*>& out, bool isRoot) const {
    const GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    // The starting canvas is exempt, or one that overrides sorting would skip itself.
    if (!isRoot)
        if (const Canvas* nested = go->GetComponent<Canvas>()) {
            // An overriding canvas is a layer of its own and would otherwise be listed twice; a
            // disabled one hides everything below it.
            if (nested->overrideSorting || !nested->enabled()) return;
        }
    for (Graphic* g : go->GetComponents<Graphic>())
        if (g->enabled()) out.push_back(g);
    for (const Transform* child : t->Children())
        Collect(child, out, false);
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    if (transform()) Collect(transform(), out, true);
    return out;
}

std::vector<Graphic*> Canvas::AllGraphicsInDrawOrder() {
    std::vector<Graphic*> out;
    for (Canvas* layer : LayersInDrawOrder()) {
        std::vector<Graphic*> g = layer->GraphicsInDrawOrder();
        out.insert(out.end(), g.begin(), g.end());
    }
    return out;
}

} // namespace engine
