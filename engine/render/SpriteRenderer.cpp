/*
 * Turns a sprite and its object's transform into one textured quad. WorldCorners supplies the
 * geometry for both bounds and AppendEntries, so culling and drawing agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/object/GameObject.h"

namespace engine {

std::array<Vector2, 4> SpriteRenderer::WorldCorners() const {
    Affine2D m = transform()->LocalToWorld();
    if (!sprite) {
        Vector2 o = m.Apply({0, 0});
        // Without a sprite the corners collapse to the object's position, giving bounds of zero
        // size.
        return {o, o, o, o};
    }
    Vector2 size = sprite->WorldSize();
    float left = -sprite->pivot.x * size.x, right = left + size.x;
    float bottom = -sprite->pivot.y * size.y, top = bottom + size.y;
    // Negating both edges mirrors about the pivot: -1 and 3 become 1 and -3. Each corner still
    // stands for the same source corner, so the uvs need no change.
    if (flipX) {
        left = -left;
        right = -right;
    }
    if (flipY) {
        bottom = -bottom;
        top = -top;
    }
    return {m.Apply({left, bottom}), m.Apply({right, bottom}), m.Apply({right, top}), m.Apply({left, top})};
}

Rect SpriteRenderer::bounds() const {
    auto c = WorldCorners();
    return BoundsOf(c.data(), c.size());
}

void SpriteRenderer::AppendEntries(std::vector<RenderEntry>& out) const {
    // Nothing is appended without a valid texture or at zero alpha.
    if (!sprite || !sprite->texture || !sprite->texture->isValid() || color.a <= 0) return;
    RenderEntry e;
    e.kind = RenderKind::Sprite;
    e.renderer = this;
    e.texture = sprite->texture;
    e.sourceRect = sprite->rect;
    e.corners = WorldCorners();
    // At least 1, so the uv divisions below never divide by zero.
    float tw = float(std::max(1, e.texture->Width())), th = float(std::max(1, e.texture->Height()));
    const Rect& r = sprite->rect;
    e.uvs = {Vector2{r.x / tw, r.y / th}, Vector2{r.xMax() / tw, r.y / th},
             Vector2{r.xMax() / tw, r.yMax() / th}, Vector2{r.x / tw, r.yMax() / th}};
    e.world = transform()->LocalToWorld();
    e.color = color;
    e.filterMode = e.texture->filterMode;
    e.wrapMode = e.texture->wrapMode;
    e.maskInteraction = maskInteraction;
    out.push_back(std::move(e));
}

} // namespace engine
