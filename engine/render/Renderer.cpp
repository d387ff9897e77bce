/*
 * Handles registry membership for renderers and computes the box around a set of points.
 */
#include "engine/render/Renderer.h"

#include "engine/object/Registries.h"

namespace engine {

Registry<Renderer>& Renderer::All() {
    return Registries::All<Renderer>();
}

// Copies settings only; the copy joins the registry when its own OnAttached runs.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other), sortingLayer(other.sortingLayer), sortingOrder(other.sortingOrder) {}

Renderer::~Renderer() {
    Registries::Leave(this);
}

void Renderer::OnAttached() {
    Behaviour::OnAttached();
    All().Add(this);
}

Rect BoundsOf(const Vector2* points, std::size_t count) {
    if (count == 0) return {};
    // Starts from the first point, not zero, so points (2,3) and (5,4) give {2, 3, 3, 1}, without
    // the origin.
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (std::size_t i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine
