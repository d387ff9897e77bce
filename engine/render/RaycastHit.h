#pragma once
#include "engine/core/Math.h"
#include "engine/object/Ref.h"

namespace engine {

class MeshCollider;

// Where a ray met a mesh collider.
struct RaycastHit {
    Vector3 point;                 // world
    float distance = 0;            // along the ray
    Vector2 textureCoord;          // the mesh's uv at the hit, interpolated over the triangle
    Vector3 barycentricCoordinate; // weights of the triangle's three vertices
    int triangleIndex = -1;
    Ref<MeshCollider> collider;
};

} // namespace engine
