/*
 * Builds the mesh of a sprite or a plain coloured rectangle, whole or partly filled. PopulateMesh
 * takes the area from DrawingRect, maps fractions of it to both positions and texture coordinates,
 * and emits a quad, a cut quad or a fan of triangles for the pie. Because both follow the same
 * fractions, a fill cuts the sprite instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Where a ray from the centre of the unit square at `degrees` leaves it.
Vector2 EdgePoint(float degrees) {
    // Scales the direction until its larger part is 0.5. At 45 degrees both parts are about 0.707,
    // so the point is the corner (1, 1); at 270 degrees it is (0.5, 0).
    float r = degrees * Mathf::Deg2Rad;
    Vector2 d{std::cos(r), std::sin(r)};
    float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return {0.5f + d.x * t, 0.5f + d.y * t};
}

float Wrap360(float a) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below.
    a = std::fmod(a, 360.f);
    return a < 0 ? a + 360.f : a;
}
} // namespace

void Image::SetFillAmount(float value) {
    // NaN fails every ordered comparison, so it is replaced before clamping.
    if (std::isnan(value)) {
        Log::Warning("fill amount of " + name() + " is not a number; using 0");
        value = 0;
    }
    fill = Mathf::Clamp01(value);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    // At 200 pixels per unit a 300 pixel wide sprite becomes 150 units wide. A density of zero or
    // less counts as 100.
    float ppuScale = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit / 100.f : 1.f;
    // The anchors are brought together first, so that the size delta is the whole size with no
    // share of the parent added.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({sprite->rect.width / ppuScale, sprite->rect.height / ppuScale});
}

Rect Image::DrawingRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0 || r.width <= 0 ||
        r.height <= 0)
        return r;
    float spriteRatio = sprite->rect.width / sprite->rect.height;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rt->pivot();
    // A 200x100 sprite in a 100x100 rect has ratio 2 against 1, so the height becomes 50. With
    // pivot 0.5 the spare 50 is split and y moves up by 25.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::PopulateMesh(UIMesh& mesh) const {
    mesh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // An empty fill leaves the mesh cleared, with no texture set.
    if (type == Type::Filled && fill <= 0) return;
    Rect r = DrawingRect();
    Affine2D m = rt->LocalToWorld();
    Color col = DrawColor();
    Rect uv{0, 0, 1, 1};
    if (sprite) {
        mesh.texture = sprite->texture;
        if (sprite->texture && sprite->texture->Width() > 0 && sprite->texture->Height() > 0) {
            float w = float(sprite->texture->Width()), h = float(sprite->texture->Height());
            // Turns the sprite's pixel rect into fractions of the texture. Without a usable
            // texture size, the full 0 to 1 range stays.
            uv = {sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h};
        }
    }
    // (fx, fy) are fractions of the drawing rect; texture coordinates follow them linearly.
    auto vertex = [&](Vector2 f) {
        return UIVertex{m.Apply({r.x + f.x * r.width, r.y + f.y * r.height}),
                        {uv.x + f.x * uv.width, uv.y + f.y * uv.height},
                        col};
    };
    auto quad = [&](float x0, float y0, float x1, float y1) {
        UIVertex v[4] = {vertex({x0, y0}), vertex({x0, y1}), vertex({x1, y1}), vertex({x1, y0})};
        mesh.AddQuad(v);
    };

    if (type == Type::Simple || fill >= 1) {
        quad(0, 0, 1, 1);
        return;
    }
    switch (fillMethod) {
    case FillMethod::Horizontal:
        // Any origin other than Right fills from the left; the vertical case likewise treats all
        // but Top as bottom.
        if (fillOrigin == Right)
            quad(1 - fill, 0, 1, 1);
        else
            quad(0, 0, fill, 1);
        return;
    case FillMethod::Vertical:
        if (fillOrigin == Top)
            quad(0, 1 - fill, 1, 1);
        else
            quad(0, 0, 1, fill);
        return;
    case FillMethod::Radial360: {
        static const float originAngle[4] = {270, 0, 90, 180}; // bottom, right, top, left
        float start = originAngle[std::clamp(fillOrigin, 0, 3)];
        float sweep = fill * 360.f;
        float dir = fillClockwise ? -1.f : 1.f;
        // The pie's outline: the start edge point, every square corner inside the sweep,
        // the end edge point.
        std::vector<float> along{0};
        for (float corner : {45.f, 135.f, 225.f, 315.f}) {
            // Distance from the start in the fill direction. From the bottom (270) clockwise,
            // corner 225 lies at 45 and corner 135 at 135; a fill of 0.25 sweeps 90 and keeps only
            // the first.
            float d = Wrap360(dir * (corner - start));
            if (d > 0 && d < sweep) along.push_back(d);
        }
        // A clockwise fill meets the corners in another order than the list. The sweep is larger
        // than every kept distance, so it can be appended afterwards.
        std::sort(along.begin(), along.end());
        along.push_back(sweep);
        int centre = int(mesh.vertices.size());
        mesh.vertices.push_back(vertex({0.5f, 0.5f}));
        for (float d : along)
            mesh.vertices.push_back(vertex(EdgePoint(start + dir * d)));
        // Each pair of neighbouring outline points forms a triangle with the centre; the quarter
        // fill above has three points and two triangles.
        for (std::size_t i = 0; i + 1 < along.size(); ++i) {
            mesh.indices.push_back(centre);
            mesh.indices.push_back(centre + 1 + int(i));
            mesh.indices.push_back(centre + 2 + int(i));
        }
        return;
    }
    }
}

} // namespace engine
