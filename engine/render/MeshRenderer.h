#pragma once
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

// Draws the mesh of the object's MeshFilter with its material's "_MainTex", tinted by the
// material's colour. Without a mesh, a valid mesh or a material it draws nothing.
class MeshRenderer : public Renderer {
  public:
    MaterialPtr material;

    Rect bounds() const override;
    void AppendEntries(std::vector<RenderEntry>& out) const override;

  private:
    const Mesh* DrawnMesh() const;
};

} // namespace engine
