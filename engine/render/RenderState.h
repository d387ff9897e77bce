#pragma once
#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/render/GUI.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/ImageEncoder.h"

namespace engine {

class OffscreenRenderer; // engine/camera/Camera.h

// What the drawing side of one engine holds besides its components: the size of the drawing
// surface, this frame's overlay commands and their current tint and depth, the installed image
// encoder and decoder (owned) and the off-screen renderer cameras draw through (the platform's
// renderer, which the app owns and keeps alive longer than the engine).
class RenderState : public CurrentInstance<RenderState> {
  public:
    static constexpr const char* kWhat = "Screen, GUI or the image encoder used while no engine runs";

    RenderState();
    ~RenderState();

    int screenWidth = 1280;
    int screenHeight = 720;
    float dpi = 96;

    std::vector<GUI::DrawCommand> guiCommands;
    Color guiColor = Color::white();
    int guiDepth = 0;

    std::unique_ptr<ImageEncoder> encoder;
    std::unique_ptr<ImageDecoder> decoder;
    std::atomic<ImageDecoder*> decoderInUse{nullptr}; // worker threads read it
    OffscreenRenderer* offscreenRenderer = nullptr;
};

} // namespace engine
