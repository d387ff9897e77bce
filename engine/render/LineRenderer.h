#pragma once
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

// A strip through two or more points, its width and colour running from the start values
// to the end values along its length. Points are world positions, or local to the object
// when useWorldSpace is off. Without a material it is filled with plain colour.
class LineRenderer : public Renderer {
  public:
    LineRenderer();

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    MaterialPtr material;

    int positionCount() const { return int(positions.size()); }
    // New points start at the origin; a negative count is taken as 0.
    void SetPositionCount(int count);
    // Checked: an index outside the points throws EngineException.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }
    const std::vector<Vector3>& Positions() const { return positions; }
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color c) { startColor = endColor = c; }

    // The points in world space.
    std::vector<Vector2> WorldPoints() const;
    Rect bounds() const override;
    void AppendEntries(std::vector<RenderEntry>& out) const override;

  private:
    std::vector<Vector3> positions;
};

} // namespace engine
