#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderEntry.h"

namespace engine {

// Builds the world pass's draw list from the renderer registry: every visible renderer's
// entries, back to front by sorting layer, then sortingOrder, then hierarchy order (depth
// first over the scene's root objects, objects kept across loads first); entries of one
// renderer keep their order. Sprite entries get their mask resolved (see SpriteMask).
struct RenderQueue {
    // With a view (a camera's WorldRect, also one that renders into a target texture),
    // renderers whose bounds miss it are left out.
    static std::vector<RenderEntry> Collect(std::optional<Rect> view = std::nullopt);
    // The same into a list the caller keeps, so a frame need not allocate it anew.
    static void Collect(std::optional<Rect> view, std::vector<RenderEntry>& out);
};

} // namespace engine
