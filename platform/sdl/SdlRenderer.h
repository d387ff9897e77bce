#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/render/GUI.h"
#include "engine/render/RenderEntry.h"
#include "engine/runtime/Engine.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {
class Graphic;
class Text;
} // namespace engine

namespace platform {

class SdlVideo;
class SdlTextureCache;
class SdlArtCache;
class SdlFonts;

// Draws the engine's model with an SDL renderer, back to front: the main camera's world
// (sorting layer, order, hierarchy), the UI canvases, OnGUI overlays by depth, then the
// overlays the app adds (the ad network's) last.
class SdlRenderer : public engine::FrameRenderer, public engine::OffscreenRenderer {
  public:
    using Overlay = std::function<void(std::vector<engine::GUI::DrawCommand>&)>;
    // Canvases from this sorting order up are overlays (the ad network's banner and full-screen
    // ads): they draw after the OnGUI pass, above everything.
    static constexpr int kOverlayCanvasOrder = 30000;

    SdlRenderer(SdlVideo& video, SdlTextureCache& textures, SdlArtCache& art, SdlFonts& fonts);

    // Windowed runs draw and present every frame; headless runs draw only when a picture is
    // asked for (DrawFrame), which gives the same pixels for far less work.
    bool drawEveryFrame = true;
    void RenderFrame() override;
    bool RenderCamera(const engine::Camera& camera, engine::Texture2D& target) override;

    // Draws the current state into the video target (no present).
    void DrawFrame();
    void AddOverlay(Overlay overlay) { overlays.push_back(std::move(overlay)); }

    std::uint64_t FramesDrawn() const { return framesDrawn; }
    // Every transfer of pixels to the GPU so far: texture uploads, art rasterisations, text.
    std::uint64_t Uploads() const;

  private:
    struct Target {
        int width, height;
    };
    void DrawWorld(const engine::Camera& camera, Target target);
    void DrawEntry(const engine::RenderEntry& e, const engine::Camera& camera, Target target);
    void DrawUI(Target target, bool overlayLayers);
    void DrawGraphic(const engine::Graphic& g, Target target);
    void DrawText(const engine::Text& t, Target target);
    void DrawGuiCommands(const std::vector<engine::GUI::DrawCommand>& commands);
    // The GPU picture of a texture; `screenW/H` is how many pixels its whole area would
    // cover, which sets the rasterisation size of SVG art.
    SDL_Texture* TextureFor(const engine::Texture2DPtr& texture, float screenW, float screenH);
    void Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                  const std::vector<int>& indices);

    SdlVideo& video;
    SdlTextureCache& textures;
    SdlArtCache& art;
    SdlFonts& fonts;
    std::vector<Overlay> overlays;
    std::vector<engine::RenderEntry> entries;
    std::uint64_t framesDrawn = 0;
};

} // namespace platform
