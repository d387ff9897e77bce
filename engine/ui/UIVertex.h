#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// One vertex of UI geometry: screen pixels (origin bottom-left), texture coordinates 0..1
// across the whole texture (v upwards) and the final colour (tint and group alpha applied).
struct UIVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

// Triangles of one graphic (three indices each). No texture: fill with the vertex colours.
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
    Texture2DPtr texture;
    void Clear() {
        vertices.clear();
        indices.clear();
        texture.reset();
    }
    // Appends a quad from corners given bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const UIVertex (&corners)[4]) {
        int base = int(vertices.size());
        for (const UIVertex& v : corners)
            vertices.push_back(v);
        for (int i : {0, 1, 2, 2, 3, 0})
            indices.push_back(base + i);
    }
};

} // namespace engine
