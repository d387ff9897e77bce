/*
 * Casts rays against a flat mesh by meeting the ray with the plane at the object's world z, taking
 * that point into local space and testing it against the triangles. A collider joins the registry
 * in OnAttached and leaves it in the destructor, and RaycastAll walks that registry for the
 * nearest hit.
 */
#include "engine/render/MeshCollider.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Registries.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Registry<MeshCollider>& MeshCollider::All() {
    return Registries::All<MeshCollider>();
}

MeshCollider::~MeshCollider() {
    Registries::Leave(this);
}

void MeshCollider::OnAttached() {
    Behaviour::OnAttached();
    All().Add(this);
}

const Mesh* MeshCollider::HitMesh() const {
    // An assigned mesh that is not valid means no hit; the MeshFilter is not tried in its place.
    if (sharedMesh) return sharedMesh->IsValid() ? sharedMesh.get() : nullptr;
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || !filter->mesh->IsValid()) return nullptr;
    return filter->mesh.get();
}

bool MeshCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!isActiveAndEnabled()) return false;
    const Mesh* mesh = HitMesh();
    if (!mesh) return false;
    float planeZ = transform()->position().z;
    // A ray parallel to the plane has no single meeting point, and t would divide by almost zero.
    if (std::fabs(ray.direction.z) < 1e-12f) return false;
    float t = (planeZ - ray.origin.z) / ray.direction.z;
    // The negated form also refuses a t that is NaN.
    if (!(t >= 0) || t > maxDistance) return false;
    Vector3 p = ray.GetPoint(t);
    Vector2 local = transform()->LocalToWorld().Inverse().Apply({p.x, p.y});
    // Points on an edge count as inside, so the corners and borders of a quad are hit.
    const float eps = 1e-5f;
    for (std::size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
        int i0 = mesh->triangles[i], i1 = mesh->triangles[i + 1], i2 = mesh->triangles[i + 2];
        Vector2 a = mesh->vertices[i0], b = mesh->vertices[i1], c = mesh->vertices[i2];
        float det = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
        if (std::fabs(det) < 1e-20f) continue; // degenerate
        // Barycentric weights of the local point. For a (0, 0), b (0, 1), c (1, 1) and the point
        // (0.25, 0.5), det is -1 and the weights are 0.5, 0.25 and 0.25.
        float w0 = ((b.y - c.y) * (local.x - c.x) + (c.x - b.x) * (local.y - c.y)) / det;
        float w1 = ((c.y - a.y) * (local.x - c.x) + (a.x - c.x) * (local.y - c.y)) / det;
        float w2 = 1 - w0 - w1;
        if (w0 < -eps || w1 < -eps || w2 < -eps) continue;
        hit.point = {p.x, p.y, planeZ};
        hit.distance = t;
        hit.barycentricCoordinate = {w0, w1, w2};
        hit.textureCoord = mesh->uv[i0] * w0 + mesh->uv[i1] * w1 + mesh->uv[i2] * w2;
        hit.triangleIndex = int(i / 3);
        hit.collider = Ref<MeshCollider>(const_cast<MeshCollider*>(this));
        return true;
    }
    return false;
}

bool MeshCollider::RaycastWorldPoint(Vector2 world, RaycastHit& hit) const {
    // The ray starts in the mesh's own plane, so a hit has distance 0.
    return Raycast({{world.x, world.y, transform()->position().z}, {0, 0, 1}}, hit);
}

bool MeshCollider::RaycastAll(const Ray& ray, RaycastHit& hit, float maxDistance) {
    bool any = false;
    All().ForEach([&](MeshCollider* c) {
        RaycastHit h;
        if (!c->Raycast(ray, h, maxDistance)) return;
        // `hit` is written only when a collider is met, so the caller's value survives a miss.
        if (!any || h.distance < hit.distance) hit = h;
        any = true;
    });
    return any;
}

} // namespace engine
