/*
 * Turns the mesh of the object's MeshFilter into a single render entry with its vertices already
 * in world space. Both bounds and AppendEntries go through DrawnMesh, which returns null unless
 * the mesh passes IsValid, so uv and index lookups need no checks of their own.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

const Mesh* MeshRenderer::DrawnMesh() const {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || !filter->mesh->IsValid()) return nullptr;
    return filter->mesh.get();
}

Rect MeshRenderer::bounds() const {
    Affine2D m = transform()->LocalToWorld();
    const Mesh* mesh = DrawnMesh();
    // With nothing to measure, the result is a zero-size box at the object's origin.
    if (!mesh || mesh->vertices.empty()) {
        Vector2 o = m.Apply({0, 0});
        return {o.x, o.y, 0, 0};
    }
    std::vector<Vector2> pts;
    pts.reserve(mesh->vertices.size());
    for (const Vector3& v : mesh->vertices)
        pts.push_back(m.Apply({v.x, v.y}));
    return BoundsOf(pts.data(), pts.size());
}

void MeshRenderer::AppendEntries(std::vector<RenderEntry>& out) const {
    const Mesh* mesh = DrawnMesh();
    if (!mesh || !material || mesh->triangles.empty()) return;
    Texture2DPtr tex = material->mainTexture();
    // Without a texture the entry is still made, in the material's colour alone; a texture that is
    // set but not valid drops it.
    if (tex && !tex->isValid()) return;
    RenderEntry e;
    e.kind = RenderKind::Mesh;
    e.renderer = this;
    e.texture = tex;
    if (tex) {
        e.sourceRect = {0, 0, float(tex->Width()), float(tex->Height())};
        e.filterMode = tex->filterMode;
        e.wrapMode = tex->wrapMode;
    }
    e.world = transform()->LocalToWorld();
    e.color = material->color;
    e.vertices.reserve(mesh->vertices.size());
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i)
        e.vertices.push_back(
            {e.world.Apply({mesh->vertices[i].x, mesh->vertices[i].y}), mesh->uv[i], material->color});
    // The vertices were copied in mesh order, so the mesh's indices fit unchanged.
    e.indices = mesh->triangles;
    // The corners of the mesh's local box, so a backend can size a cached picture of it.
    Rect lb = mesh->LocalBounds();
    // Each corner is transformed by itself, which keeps the box's rotation.
    e.corners = {e.world.Apply({lb.x, lb.y}), e.world.Apply({lb.xMax(), lb.y}),
                 e.world.Apply({lb.xMax(), lb.yMax()}), e.world.Apply({lb.x, lb.yMax()})};
    out.push_back(std::move(e));
}

} // namespace engine
