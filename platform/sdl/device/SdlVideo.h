#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;

namespace platform {

// Where frames are drawn: a resizable high-DPI window with the best renderer it can get, or,
// headless, SDL's software renderer on an off-screen surface (no display needed). Where the
// only "accelerated" renderer is an OpenGL that rasterises on the CPU (a machine without a GPU
// driver, a VM), the window takes SDL's software renderer instead: our own pixel loops paint
// only what changed, where the software OpenGL repaints everything, and ran at 24 against 60
// frames a second.
class SdlVideo {
  public:
    SdlVideo() = default;
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    // False with a reason when neither a window nor a renderer could be had.
    bool Open(bool headless, int width, int height, std::string& error);
    void Close();

    SDL_Renderer* Renderer() const { return renderer; }
    SDL_Window* Window() const { return window; }
    bool Headless() const { return surface != nullptr; }
    // Drawing size in pixels (a high-DPI window has more pixels than points).
    int Width() const { return width; }
    int Height() const { return height; }
    // The surface a software renderer draws on (the off-screen one, or the window's), so
    // pixels can be painted on it directly; null with a GPU renderer.
    SDL_Surface* SoftwareSurface() const;
    // Call after a window size event; true when the size changed.
    bool RefreshSize();
    void Present();
    // The same for a window SDL's software renderer draws: only `changed` goes to the window
    // system (nothing when it is empty), unless the window has to be shown whole again.
    void Present(const std::vector<SDL_Rect>& changed);
    // The window was uncovered or resized: the next present sends all of it.
    void Exposed() { presentWhole = true; }
    // RGBA bytes of what the renderer's target holds, rows top to bottom.
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& w, int& h);
    const std::string& RendererName() const { return rendererName; }
    // What the OpenGL driver calls itself when the window's renderer is an OpenGL one.
    const std::string& GlRenderer() const { return glRenderer; }
    // Whether an OpenGL driver of that name rasterises on the CPU (no GPU behind it).
    static bool IsSoftwareGl(const std::string& glRenderer);
    // Whether the device folder `dev` (/dev) has a GPU's device node (a DRM node, an NVIDIA
    // one). Without one an accelerated renderer could only be a software OpenGL, and asking
    // for it to read its name maps that rasteriser's compiler (some 50 MB) into the process.
    static bool HasGpuDevice(const std::string& dev);
    // Whether presenting waits for the display's refresh.
    bool Vsync() const { return vsync; }

  private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;
    int width = 0, height = 0;
    std::string rendererName, glRenderer;
    bool software = false;
    bool vsync = false;
    bool presentWhole = true;
};

} // namespace platform
