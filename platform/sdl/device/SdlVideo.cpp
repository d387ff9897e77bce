#include "platform/sdl/device/SdlVideo.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace platform {

namespace {
// The GL_RENDERER string of an OpenGL renderer's context, current once the renderer is made.
std::string GlRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string(info.name).rfind("opengl", 0) != 0)
        return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = get && SDL_GL_GetCurrentContext() ? get(kGlRenderer) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}
} // namespace

bool SdlVideo::HasGpuDevice(const std::string& dev) {
    std::error_code ec;
    if (std::filesystem::exists(dev + "/nvidia0", ec) || std::filesystem::exists(dev + "/nvidiactl", ec))
        return true;
    std::filesystem::directory_iterator dri(dev + "/dri", ec);
    return !ec && dri != std::filesystem::directory_iterator();
}

bool SdlVideo::IsSoftwareGl(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "swiftshader", "software"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

SdlVideo::~SdlVideo() {
    Close();
}

void SdlVideo::Close() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    renderer = nullptr;
    surface = nullptr;
    window = nullptr;
    software = false;
    vsync = false;
    rendererName.clear();
    glRenderer.clear();
    presentWhole = true;
}

bool SdlVideo::Open(bool headless, int w, int h, std::string& error) {
    if (headless) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) {
            error = std::string("no off-screen renderer: ") + SDL_GetError();
            return false;
        }
    } else {
        window = SDL_CreateWindow("Petal Salon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            error = std::string("no window: ") + SDL_GetError();
            return false;
        }
        // SDL_HINT_RENDER_DRIVER (or SDL_RENDER_DRIVER in the environment) can force one.
        const char* forced = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        // The browser's canvas is the browser build's own business.
        constexpr bool kDesktop =
#if defined(__EMSCRIPTEN__)
            false;
#else
            true;
#endif
        // A software renderer's window surface goes to the window system directly, so a frame
        // sends only what changed; SDL would otherwise show it through an OpenGL texture, all of
        // it every frame (which a software OpenGL takes 10 ms to draw). A hint set outside wins.
        if (kDesktop) SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        const bool chosen = forced && *forced;
#if defined(__linux__)
        const bool noGpu = kDesktop && !chosen && !HasGpuDevice("/dev");
#else
        const bool noGpu = false;
#endif
        if (noGpu) {
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
            if (renderer) engine::Log::Message("no GPU device here: drawing with SDL's software renderer");
        }
        if (!renderer) {
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (renderer) glRenderer = GlRendererOf(renderer);
        }
        if (kDesktop && renderer && !noGpu && !chosen && IsSoftwareGl(glRenderer)) {
            SDL_DestroyRenderer(renderer);
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
            if (renderer)
                engine::Log::Message("OpenGL here is " + glRenderer +
                                     ", a software rasteriser: drawing with SDL's software renderer");
            else
                renderer =
                    SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        }
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) {
            // A window system without a surface of its own: SDL's texture one, then.
            SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1", SDL_HINT_DEFAULT);
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer) {
            error = std::string("no renderer for the window: ") + SDL_GetError();
            return false;
        }
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.name) rendererName = info.name;
    software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // SDL's software renderer claims vsync but never waits.
    vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !software;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    RefreshSize();
    return true;
}

SDL_Surface* SdlVideo::SoftwareSurface() const {
    if (surface) return surface;
    // The window's surface is what SDL's software renderer of a window draws on; it is
    // made anew when the window changes size.
    return software && window ? SDL_GetWindowSurface(window) : nullptr;
}

bool SdlVideo::RefreshSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return false;
    bool changed = w != width || h != height;
    if (changed) presentWhole = true;
    width = w;
    height = h;
    return changed;
}

void SdlVideo::Present() {
    if (window) SDL_RenderPresent(renderer);
    presentWhole = false;
}

void SdlVideo::Present(const std::vector<SDL_Rect>& changed) {
    if (!window || !software || presentWhole) {
        Present();
        return;
    }
    // What SDL has queued lands on the surface first; then the window system copies only what
    // changed (a full frame of 1920x1080 costs it about 10 ms here).
    SDL_RenderFlush(renderer);
    if (!changed.empty() && SDL_UpdateWindowSurfaceRects(window, changed.data(), int(changed.size())) != 0)
        SDL_RenderPresent(renderer);
}

bool SdlVideo::ReadPixels(std::vector<std::uint8_t>& rgba, int& w, int& h) {
    w = width;
    h = height;
    rgba.assign(std::size_t(w) * std::size_t(h) * 4, 0);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) {
        engine::Log::Error(std::string("cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace platform
