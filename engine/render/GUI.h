#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Immediate overlay drawing during OnGUI: a texture stretched over a screen rectangle
// (pixels, origin top-left) tinted with the GUI colour. Lower depth draws on top. The
// commands and the colour and depth belong to the running engine.
struct GUI {
    struct DrawCommand {
        Rect rect;
        Texture2DPtr texture;
        Color color;
        int depth;
        int order;
    };

    // Tint and depth of the commands that follow; every behaviour's OnGUI starts from white
    // at depth 0.
    static Color color();
    static void SetColor(const Color& color);
    static int depth();
    static void SetDepth(int depth);

    static void DrawTexture(const Rect& screenRect, const Texture2DPtr& texture);
    // Back-to-front: highest depth first, then in call order.
    static std::vector<DrawCommand> SortedCommands();
    static const std::vector<DrawCommand>& Commands();

    static void BeginFrame();
    static void ResetState();
};

} // namespace engine
