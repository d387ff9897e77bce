#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Triangles in the object's local space with a texture coordinate per vertex. The mesh
// lies in the object's plane: vertex z is carried but not used for drawing or ray casts.
class Mesh {
  public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles; // three vertex indices per triangle

    // True when uv matches the vertices and every triangle index is in range.
    bool IsValid() const;
    Rect LocalBounds() const;

    // A width x height rectangle centred on the origin. Vertices run clockwise from the
    // bottom-left: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right, with uvs
    // (0,0), (0,1), (1,1), (1,0); triangles (0,1,2) and (0,2,3).
    static std::shared_ptr<Mesh> Quad(float width = 1, float height = 1);
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace engine
