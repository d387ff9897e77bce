#pragma once

namespace engine {

// The size of the drawing surface in pixels, set by the app (and by tests).
struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    static inline float dpi = 96;
    static float aspect() { return height > 0 ? float(width) / float(height) : 1.f; }
};

} // namespace engine
