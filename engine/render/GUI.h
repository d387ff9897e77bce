#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Immediate overlay drawing during OnGUI: a texture stretched over a screen rectangle
// (pixels, origin top-left) tinted with GUI::color. Lower depth draws on top.
struct GUI {
    struct DrawCommand {
        Rect rect;
        Texture2DPtr texture;
        Color color;
        int depth;
        int order;
    };

    static inline Color color = Color::white();
    static inline int depth = 0;

    static void DrawTexture(const Rect& screenRect, const Texture2DPtr& texture);
    // Back-to-front: highest depth first, then in call order.
    static std::vector<DrawCommand> SortedCommands();
    static const std::vector<DrawCommand>& Commands();

    static void BeginFrame();
    static void ResetState();
};

} // namespace engine
