#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/object/Guarded.h"
#include "engine/render/Screen.h"
#include "platform/sdl/SdlTextureCache.h"
#include "platform/sdl/SdlVideo.h"

namespace platform {
using namespace engine;

namespace {
Uint8 ToByte(float v) {
    return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
SDL_Color ToSdl(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}
} // namespace

SdlRenderer::SdlRenderer(SdlVideo& v, SdlTextureCache& t) : video(v), textures(t) {}

void SdlRenderer::RenderFrame() {
    if (!drawEveryFrame) return;
    DrawFrame();
    video.Present();
}

void SdlRenderer::DrawFrame() {
    SDL_Renderer* r = video.Renderer();
    Camera* cam = Camera::main();
    Color bg = cam ? cam->backgroundColor : Color::black();
    SDL_Color c = ToSdl(bg);
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
    SDL_RenderClear(r);
    DrawGuiCommands(GUI::SortedCommands());
    std::vector<GUI::DrawCommand> extra;
    for (auto& o : overlays)
        Guarded("overlay", [&] { o(extra); });
    DrawGuiCommands(std::move(extra));
    ++framesDrawn;
}

void SdlRenderer::DrawGuiCommands(std::vector<GUI::DrawCommand> commands) {
    SDL_Renderer* r = video.Renderer();
    for (const auto& cmd : commands) {
        SDL_Texture* tex = textures.Get(cmd.texture);
        SDL_Color col = ToSdl(cmd.color);
        SDL_Vertex v[4];
        const float x0 = cmd.rect.x, y0 = cmd.rect.y, x1 = cmd.rect.xMax(), y1 = cmd.rect.yMax();
        v[0] = {{x0, y0}, col, {0, 0}};
        v[1] = {{x1, y0}, col, {1, 0}};
        v[2] = {{x1, y1}, col, {1, 1}};
        v[3] = {{x0, y1}, col, {0, 1}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(r, tex, v, 4, idx, 6);
    }
}

bool SdlRenderer::RenderCamera(const Camera& /*camera*/, Texture2D& /*target*/) {
    return false;
}

} // namespace platform
