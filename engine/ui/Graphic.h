#pragma once
#include "engine/core/Math.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/ColorTarget.h"
#include "engine/ui/UIVertex.h"

namespace engine {

class Canvas;
class RectTransform;
class Selectable;

// Something a canvas draws and the event system can hit: its object's rect, a colour, and
// whether presses stop at it (raycastTarget). Images and texts derive from it. A graphic
// belongs to the nearest canvas above it; canvases find their graphics by walking their tree
// in hierarchy order, which is also the draw order.
class Graphic : public Behaviour, public ColorTarget {
  public:
    Graphic() = default;
    Graphic(const Graphic& other);
    ~Graphic() override = default;

    Color color = Color::white();
    bool raycastTarget = true;

    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // The colour it draws with: color, times the tint of the selectable that uses it as its
    // target graphic, times the alpha of the canvas groups above it.
    Color DrawColor() const;
    // Whether a press at this screen point stops here: inside the rect (inverse transform),
    // inside every RectMask2D above, and no canvas group above turns raycasts off. Does not
    // look at raycastTarget or the active state; the event system does.
    virtual bool Raycast(Vector2 screenPoint) const;
    // Intersection of the screen rects of every RectMask2D above (false when none clips).
    bool ClipRect(Rect& out) const;
    // Screen-space geometry; the base draws its rect as a solid quad.
    virtual void PopulateMesh(UIMesh& mesh) const;

    // Set by a selectable whose colour-tint transition targets this graphic.
    Ref<Selectable> tintSource;
};

} // namespace engine
