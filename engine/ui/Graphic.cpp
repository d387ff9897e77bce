/*
 * Works out a graphic's final colour, clip area and hit test by combining its own values with what
 * its parents impose. DrawColor adds the selectable's tint and the canvas groups' alpha, and
 * ClipRect intersects the masks above. Raycast checks the rect, then the clip, then the groups,
 * while PopulateMesh builds a quad from the rect's corners and DrawColor.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// The tint link belongs to the original's selectable; a clone's own selectable sets it anew.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other), ColorTarget(other), color(other.color), raycastTarget(other.raycastTarget) {}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

Color Graphic::DrawColor() const {
    Color c = color;
    // The link alone is not enough: a selectable that now resolves to another graphic no longer
    // tints this one.
    if (Selectable* s = tintSource.Get(); s && s->ResolvedTargetGraphic() == this) {
        Color t = s->CurrentTint();
        c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
    }
    c.a *= CanvasGroup::AlphaAt(transform());
    return c;
}

bool Graphic::ClipRect(Rect& out) const {
    bool clipped = false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        RectMask2D* mask = t->gameObject()->GetComponent<RectMask2D>();
        auto rt = dynamic_cast<const RectTransform*>(t);
        if (!mask || !mask->enabled() || !rt) continue;
        Rect r = rt->ScreenRect();
        // The first mask is copied whole and later ones shrink it. Without a mask, out is left
        // untouched.
        if (!clipped) {
            out = r;
            clipped = true;
            continue;
        }
        float x0 = std::max(out.x, r.x), y0 = std::max(out.y, r.y);
        float x1 = std::min(out.xMax(), r.xMax()), y1 = std::min(out.yMax(), r.yMax());
        // Masks spanning x 0 to 100 and 150 to 200 do not meet: the width is clamped from -50 to
        // 0.
        out = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    return clipped;
}

bool Graphic::Raycast(Vector2 p) const {
    RectTransform* rt = rectTransform();
    if (!rt || !rt->ContainsScreenPoint(p)) return false;
    Rect clip;
    if (ClipRect(clip) && !(p.x >= clip.x && p.x <= clip.xMax() && p.y >= clip.y && p.y <= clip.yMax()))
        return false;
    return CanvasGroup::BlocksRaycastsAt(transform());
}

void Graphic::PopulateMesh(UIMesh& mesh) const {
    mesh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    auto c = rt->GetWorldCorners();
    Color col = DrawColor();
    // Texture corners follow the order of GetWorldCorners.
    UIVertex v[4] = {{c[0], {0, 0}, col}, {c[1], {0, 1}, col}, {c[2], {1, 1}, col}, {c[3], {1, 0}, col}};
    mesh.AddQuad(v);
}

} // namespace engine
