#pragma once
#include <vector>

#include "engine/render/RenderEntry.h"

namespace engine {

class Camera;

// Builds the world pass's draw list from the renderer registry: every visible renderer's
// entries, back to front by sorting layer, then sortingOrder, then hierarchy order (depth
// first over the scene's root objects, objects kept across loads first); entries of one
// renderer keep their order. Sprite entries get their mask resolved (see SpriteMask).
struct RenderQueue {
    // With a camera, renderers whose bounds miss its view are left out; any camera works,
    // also one that renders into a target texture.
    static std::vector<RenderEntry> Collect(const Camera* camera = nullptr);
    // The same into a list the caller keeps, so a frame need not allocate it anew.
    static void Collect(const Camera* camera, std::vector<RenderEntry>& out);
};

} // namespace engine
