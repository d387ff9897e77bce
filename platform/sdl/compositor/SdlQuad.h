#pragma once
#include <SDL.h>

#include <vector>

namespace platform {

// A textured rectangle in any rotation or mirror, recognised in four vertices: what a copy
// draws, far cheaper than two triangles.
struct SdlQuad {
    SDL_FRect box; // the unturned rectangle, centred where the quad is
    double angle;  // degrees clockwise on screen
    SDL_RendererFlip flip;
    float u0, v0, u1, v1; // texture coordinates, v downwards
    SDL_Color color;

    // False unless the vertices form a rectangle with an axis-aligned texture region and one
    // colour.
    static bool From(const std::vector<SDL_Vertex>& v, const std::vector<int>& indices, SdlQuad& q);
    bool Upright() const { return angle == 0 && flip == SDL_FLIP_NONE; }
};

} // namespace platform
