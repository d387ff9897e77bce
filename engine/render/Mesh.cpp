/*
 * Checks, measures and builds flat triangle meshes. IsValid is the precondition for indexing: code
 * that has seen it pass can look up vertices and uv by triangle index without range checks.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

bool Mesh::IsValid() const {
    if (uv.size() != vertices.size() || triangles.size() % 3 != 0) return false;
    // uv is known to be as long as vertices here, so one range check covers both.
    for (int i : triangles)
        if (i < 0 || std::size_t(i) >= vertices.size()) return false;
    return true;
}

Rect Mesh::LocalBounds() const {
    // The first vertex seeds the minimum and maximum below, so there must be one.
    if (vertices.empty()) return {};
    float minX = vertices[0].x, maxX = minX, minY = vertices[0].y, maxY = minY;
    for (const Vector3& v : vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::shared_ptr<Mesh> Mesh::Quad(float width, float height) {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    float hw = width / 2, hh = height / 2;
    m->vertices = {{-hw, -hh, 0}, {-hw, hh, 0}, {hw, hh, 0}, {hw, -hh, 0}};
    m->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    m->triangles = {0, 1, 2, 0, 2, 3};
    return m;
}

} // namespace engine
