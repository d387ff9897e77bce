/*
 * Turns a list of points into one render entry holding a strip of quads. WorldPoints places the
 * points in the world, and both bounds and AppendEntries start from its result. AppendEntries
 * measures the whole line first, because colour, width and u at each point depend on the share of
 * the length covered so far.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/core/Checked.h"
#include "engine/object/GameObject.h"

namespace engine {

LineRenderer::LineRenderer() : positions(2) {}

void LineRenderer::SetPositionCount(int count) {
    positions.resize(std::size_t(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    At(positions, index, "line points") = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return At(positions, index, "line points");
}

std::vector<Vector2> LineRenderer::WorldPoints() const {
    std::vector<Vector2> pts;
    pts.reserve(positions.size());
    Affine2D m = useWorldSpace ? Affine2D{} : transform()->LocalToWorld();
    for (const Vector3& p : positions)
        pts.push_back(m.Apply({p.x, p.y}));
    return pts;
}

Rect LineRenderer::bounds() const {
    std::vector<Vector2> pts = WorldPoints();
    if (pts.empty()) {
        Vector3 o = transform()->position();
        return {o.x, o.y, 0, 0};
    }
    Rect r = BoundsOf(pts.data(), pts.size());
    // Half the larger width, since the quads reach that far to either side of the line.
    float pad = std::max(startWidth, endWidth) / 2;
    return {r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad};
}

void LineRenderer::AppendEntries(std::vector<RenderEntry>& out) const {
    std::vector<Vector2> pts = WorldPoints();
    if (pts.size() < 2) return;
    Texture2DPtr tex = material ? material->mainTexture() : nullptr;
    if (tex && !tex->isValid()) return;

    float total = 0;
    for (std::size_t i = 1; i < pts.size(); ++i)
        total += Vector2::Distance(pts[i - 1], pts[i]);
    // With the points all in one place there is no length to divide by below.
    if (total <= 0) return;

    RenderEntry e;
    e.kind = RenderKind::Line;
    e.renderer = this;
    e.texture = tex;
    if (tex) {
        e.sourceRect = {0, 0, float(tex->Width()), float(tex->Height())};
        e.filterMode = tex->filterMode;
        e.wrapMode = tex->wrapMode;
    }
    e.color = Color::Lerp(startColor, endColor, 0.5f);
    // One quad per segment; u runs along the whole line, v across it.
    float along = 0;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        Vector2 a = pts[i - 1], b = pts[i];
        float len = Vector2::Distance(a, b);
        // A repeated point has no direction, and its zero length would be divided by for the
        // normal.
        if (len <= 0) continue;
        float t0 = along / total, t1 = (along + len) / total;
        along += len;
        // Unit normal, the segment's direction turned a quarter left: (1, 0) gives (0, 1).
        Vector2 n{-(b.y - a.y) / len, (b.x - a.x) / len};
        // Half widths at both ends of the segment. For widths 0.2 to 0.4 on a line of length 4,
        // the segment from 1 to 3 has t 0.25 and 0.75, so 0.125 and 0.175.
        float w0 = Mathf::LerpUnclamped(startWidth, endWidth, t0) / 2;
        float w1 = Mathf::LerpUnclamped(startWidth, endWidth, t1) / 2;
        Color c0 = Color::Lerp(startColor, endColor, t0), c1 = Color::Lerp(startColor, endColor, t1);
        // Indices count from the start of the entry, so each quad adds the number of vertices
        // already there. Neighbouring quads share no vertices.
        int base = int(e.vertices.size());
        e.vertices.push_back({a - n * w0, {t0, 0}, c0});
        e.vertices.push_back({a + n * w0, {t0, 1}, c0});
        e.vertices.push_back({b + n * w1, {t1, 1}, c1});
        e.vertices.push_back({b - n * w1, {t1, 0}, c1});
        for (int k : {0, 1, 2, 0, 2, 3})
            e.indices.push_back(base + k);
    }
    out.push_back(std::move(e));
}

} // namespace engine
