#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/object/Ref.h"
#include "engine/render/GUI.h"
#include "engine/render/RenderEntry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/TextFit.h"
#include "platform/sdl/compositor/SdlDrawList.h"
#include "platform/sdl/compositor/SdlRetainedFrame.h"
#include "platform/sdl/jobs/SdlDeferral.h"

struct SDL_Surface;
struct SDL_Vertex;

namespace engine {
class Canvas;
class Graphic;
class Text;
} // namespace engine

namespace platform {

class SdlVideo;
class SdlTextureCache;
class SdlArtCache;
class SdlFonts;
class SdlImage;

// Draws the engine's model with an SDL renderer, back to front: the main camera's world
// (sorting layer, order, hierarchy), the UI canvases, OnGUI overlays by depth, then the
// overlays the app adds (the ad network's) last. A frame is first gathered into a draw list
// in screen pixels, which leaves out what cannot show, and then painted; on a software
// target only where it differs from the frame before.
class SdlRenderer : public engine::FrameRenderer, public engine::OffscreenRenderer {
  public:
    using Overlay = std::function<void(std::vector<engine::GUI::DrawCommand>&)>;
    // Canvases from this sorting order up are overlays (the ad network's banner and full-screen
    // ads): they draw after the OnGUI pass, above everything.
    static constexpr int kOverlayCanvasOrder = 30000;

    // The caches follow the renderer's deferral policy, whose mode is `run`.
    SdlRenderer(SdlVideo& video, SdlTextureCache& textures, SdlArtCache& art, SdlFonts& fonts,
                SdlDeferral::Run run = SdlDeferral::Run::Deterministic);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    const SdlDeferral& Deferral() const { return *deferral; }

    // Windowed runs draw and present every frame; headless runs draw only when a picture is
    // asked for (DrawFrame), which gives the same pixels for far less work.
    bool drawEveryFrame = true;
    void RenderFrame() override;
    // Set where the loop paces itself (no vsync): RenderFrame only draws, and the frame goes up
    // at PresentDrawn, which the loop calls at its moment on the timeline, as a display's
    // refresh would take it: a frame that took longer to make than the one before then still
    // comes a step after it.
    bool presentLater = false;
    // Presents the frame RenderFrame drew, if it has not gone up yet; true when one did.
    bool PresentDrawn();
    // A frame begins (its update comes first): the painting helpers that have gone to sleep
    // are woken now, so they are up by the time it is painted (waking one can take
    // milliseconds on a virtual machine).
    void FrameBegins();
    bool RenderCamera(const engine::Camera& camera, engine::Texture2D& target) override;

    // Draws the current state into the video target (no present). A frame under a nearly
    // opaque fade leaves out the scene's art still being made, unless `complete` (a picture
    // that is kept, such as a screenshot).
    void DrawFrame(bool complete = false);
    // Fades from this alpha up hide the scene well enough to draw it without art not made yet.
    static constexpr float kDeferUnderCover = 0.8f;
    // How much of the screen's world and UI the OnGUI pass hides: the combined alpha of its
    // full-screen commands of an opaque colour (a fader), 0..1.
    static float Cover(const std::vector<engine::GUI::DrawCommand>& commands, int width, int height);
    void AddOverlay(Overlay overlay) { overlays.push_back(std::move(overlay)); }
    // Waits for the art and text the workers are making for the scene and takes them in.
    void FinishPending();
    // Pictures and lines of text asked of the workers and not taken in yet.
    std::size_t Pending() const;
    // The last frame left out art or text of what it shows, and the workers are still on it.
    bool ArtComing() const override { return leftOut && Pending() > 0; }

    std::uint64_t FramesDrawn() const { return framesDrawn; }
    // Frames RenderFrame has drawn and presented, and when the last one was.
    std::uint64_t FramesPresented() const { return framesPresented; }
    std::chrono::steady_clock::time_point LastPresented() const { return lastPresented; }
    // Every transfer of pixels to the GPU so far: texture uploads, art rasterisations, text.
    std::uint64_t Uploads() const;
    // The last drawn frame: how many operations it had, and how many pixels were painted.
    std::size_t CommandsDrawn() const { return commandsDrawn; }
    long long PixelsPainted() const { return frame.PixelsPainted(); }
    // Where the last frame changed the target: what a window is sent of it.
    const std::vector<SDL_Rect>& Changed() const { return frame.Changed(); }
    const SdlDrawList& LastFrame() const { return frame.Shown(); }
    // Whether the last frame was a step of a fade blended over the kept scene.
    bool PaintedUnderVeil() const { return frame.PaintedUnderVeil(); }
    // The next frame is painted whole, as if nothing were on the target.
    void ForgetFrame() { frame.Forget(); }
    // The lines and pixel size a label is drawn with: its shown text fitted to its box.
    const engine::TextLayout& LayoutOf(const engine::Text& t);

  private:
    struct Target {
        int width, height;
    };
    // An off-screen camera's list painted by our own painter into an opaque ARGB8888 surface
    // (the caller's), when every picture keeps its pixels (null otherwise); the background
    // must be opaque. Else PaintWithSdl: RGBA rows, top to bottom, through SDL.
    SDL_Surface* PaintOwn(const SdlDrawList& commands, int width, int height);
    bool PaintWithSdl(const SdlDrawList& commands, SDL_Color background, int width, int height,
                      std::vector<std::uint8_t>& rgba);
    void BuildWorld(SdlDrawList& list, const engine::Camera& camera, Target target);
    // An entry's geometry in target pixels; false when it has nothing to draw.
    bool EntryGeometry(const engine::RenderEntry& e, const engine::Camera& camera, Target target);
    // Starts on the workers the art of every renderer and image and the lines of every text of
    // a scene that has just loaded, on screen or not yet, hidden or shown, so a drawing gliding
    // or popping in later costs its frame nothing.
    void Prewarm(const engine::Camera& camera, Target target);
    void BuildEntry(SdlDrawList& list, const engine::RenderEntry& e, const engine::Camera& camera,
                    Target target);
    void BuildUI(SdlDrawList& list, Target target, bool overlayLayers);
    void BuildGraphic(SdlDrawList& list, const engine::Graphic& g, Target target);
    void BuildText(SdlDrawList& list, const engine::Text& t, Target target, const SDL_Rect* clip);
    void BuildGuiCommands(SdlDrawList& list, const std::vector<engine::GUI::DrawCommand>& commands);
    // The picture of a texture; `screenW/H` is how many pixels its whole area would cover,
    // which sets the rasterisation size of SVG art; `user` is what draws it; `restW/H` the
    // size it has without scale animations, when known.
    // `shows`, when known, is the part of the picture on the target (fractions, y from the top).
    SdlImage* ImageFor(const engine::Texture2DPtr& texture, float screenW, float screenH, std::uint64_t user,
                       float restW = 0, float restH = 0, const SDL_FRect* shows = nullptr);
    // The art cache's id of what draws: an object by its slot and generation, which a new
    // object never shares with a destroyed one; an immediate-mode texture by its drawing.
    static std::uint64_t UserOf(const engine::Object& drawer);
    static std::uint64_t UserOf(const engine::Texture2D& texture);
    // A copy when the geometry is a textured rectangle, a fill for a plain one, else triangles.
    void Emit(SdlDrawList& list, SdlImage* image, const std::vector<SDL_Vertex>& vertices,
              const std::vector<int>& indices, bool linear, const SDL_Rect* clip);

    SdlVideo& video;
    SdlTextureCache& textures;
    SdlArtCache& art;
    SdlFonts& fonts;
    std::shared_ptr<SdlDeferral> deferral; // the caches hold it too
    std::vector<Overlay> overlays;
    std::vector<engine::RenderEntry> entries;
    std::vector<SDL_Vertex> vertexScratch, partScratch;
    std::vector<int> indexScratch;
    SdlDrawList list, cameraList, prewarmList;
    SdlRetainedFrame frame;
    std::uint64_t framesDrawn = 0, framesPresented = 0;
    std::chrono::steady_clock::time_point lastPresented{};
    std::size_t commandsDrawn = 0;
    const void* lastScene = nullptr;
    bool completeFrame = false;
    const bool paintsOwnPixels; // a software target, painted by SdlPaintPool
    // A scene's start held under the fade's cover while its art is made (DrawFrame).
    static constexpr int kLongestHold = 120;      // frames; then a frame waits for what it needs
    static constexpr int kHoldReleaseFrames = 15; // the cover comes off at a fade's pace
    bool coveredStart = false;                    // the scene came in under the fade, not whole yet
    int heldFrames = 0;
    float heldCover = 0;
    bool drawnUnpresented = false;
    bool underFade = false; // the world and the canvases under the OnGUI pass are nearly hidden
    bool leftOut = false;   // the last frame left out something it shows, not made yet
    std::vector<engine::Ref<engine::Canvas>> overlaysShown; // overlay canvases the last frame drew
};

} // namespace platform
