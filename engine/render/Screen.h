#pragma once
#include "engine/render/RenderState.h"

namespace engine {

// The size of the running engine's drawing surface in pixels, set by the app (and by tests).
struct Screen {
    static int width() { return RenderState::Current().screenWidth; }
    static int height() { return RenderState::Current().screenHeight; }
    static float dpi() { return RenderState::Current().dpi; }
    static float aspect() { return height() > 0 ? float(width()) / float(height()) : 1.f; }
    static void SetSize(int width, int height) {
        RenderState& s = RenderState::Current();
        s.screenWidth = width;
        s.screenHeight = height;
    }
};

} // namespace engine
