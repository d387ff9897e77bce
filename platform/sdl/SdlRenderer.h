#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/render/GUI.h"
#include "engine/runtime/Engine.h"

struct SDL_Renderer;

namespace platform {

class SdlVideo;
class SdlTextureCache;

// Draws the engine's model with an SDL renderer: world renderers back to front, the UI
// canvas, OnGUI overlays by depth, then the overlays the app adds (the ad network's) last.
class SdlRenderer : public engine::FrameRenderer, public engine::OffscreenRenderer {
  public:
    using Overlay = std::function<void(std::vector<engine::GUI::DrawCommand>&)>;

    SdlRenderer(SdlVideo& video, SdlTextureCache& textures);

    // Windowed runs draw and present every frame; headless runs draw only when a picture is
    // asked for (DrawFrame), which gives the same pixels for far less work.
    bool drawEveryFrame = true;
    void RenderFrame() override;
    bool RenderCamera(const engine::Camera& camera, engine::Texture2D& target) override;

    // Draws the current state into the video target (no present).
    void DrawFrame();
    void AddOverlay(Overlay overlay) { overlays.push_back(std::move(overlay)); }

    std::uint64_t FramesDrawn() const { return framesDrawn; }

  private:
    void DrawGuiCommands(std::vector<engine::GUI::DrawCommand> commands);

    SdlVideo& video;
    SdlTextureCache& textures;
    std::vector<Overlay> overlays;
    std::uint64_t framesDrawn = 0;
};

} // namespace platform
