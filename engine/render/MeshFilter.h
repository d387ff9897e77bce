#pragma once
#include "engine/object/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh that the object's MeshRenderer draws and its MeshCollider falls back to.
class MeshFilter : public Component {
  public:
    MeshPtr mesh;
};

} // namespace engine
