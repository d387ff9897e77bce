#pragma once
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteMaskInteraction.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Renderer;

enum class RenderKind { Sprite, Mesh, Line, Particle };

// One vertex of world-space geometry (meshes and lines).
struct RenderVertex {
    Vector2 position; // world units
    Vector2 uv;       // 0..1, v upwards
    Color color;
};

// One thing to draw, with everything a backend needs; the list is sorted back to front.
// Quads (sprites, particles) come as four corners; meshes and lines as triangles.
struct RenderEntry {
    RenderKind kind = RenderKind::Sprite;
    const Renderer* renderer = nullptr; // valid until the end of the frame
    // Null for untextured geometry (a line without a texture): fill with `color`.
    Texture2DPtr texture;
    // Region of the texture in its pixels, origin bottom-left (logical pixels for art the
    // backend rasterises itself).
    Rect sourceRect;
    // Quads: world positions where the source's bottom-left, bottom-right, top-right and
    // top-left corners land (flips and rotation already applied), with their uvs.
    std::array<Vector2, 4> corners{};
    std::array<Vector2, 4> uvs{};
    // The renderer's local-to-world matrix (for meshes in local space, and for debugging).
    Affine2D world;
    Color color = Color::white();
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

    // Sprite masks: with VisibleInsideMask draw only inside `maskRect`, with
    // VisibleOutsideMask only outside it (both world rectangles). `hasMask` is false when
    // no mask covers the renderer: inside-only then draws nothing and is left out of the list.
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    bool hasMask = false;
    Rect maskRect;

    // Meshes and lines: world-space triangles (three indices each).
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;

    // The sort key, back to front.
    int sortingLayer = 0;
    int sortingOrder = 0;
    int hierarchyIndex = 0;
};

} // namespace engine
