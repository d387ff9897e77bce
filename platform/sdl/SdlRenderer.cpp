#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/object/GameObject.h"
#include "engine/object/Guarded.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIVertex.h"
#include "platform/sdl/SdlArtCache.h"
#include "platform/sdl/SdlFonts.h"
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
Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Engine uvs run upwards, SDL's texture rows downwards.
SDL_FPoint Uv(Vector2 uv) {
    return {uv.x, 1.f - uv.y};
}

SDL_Rect ClipFromScreen(const Rect& r, int targetHeight) {
    int x0 = int(std::floor(r.x)), x1 = int(std::ceil(r.xMax()));
    int y0 = int(std::floor(float(targetHeight) - r.yMax())), y1 = int(std::ceil(float(targetHeight) - r.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// How many screen pixels a texture's whole area covers, from a piece of geometry that shows
// part of it: the geometry's extent divided by its uv extent.
void CoverSize(const SDL_Vertex* v, std::size_t n, float& w, float& h) {
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    float minU = 1e30f, maxU = -1e30f, minV = 1e30f, maxV = -1e30f;
    for (std::size_t i = 0; i < n; ++i) {
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
        minU = std::min(minU, v[i].tex_coord.x);
        maxU = std::max(maxU, v[i].tex_coord.x);
        minV = std::min(minV, v[i].tex_coord.y);
        maxV = std::max(maxV, v[i].tex_coord.y);
    }
    // A rotated quad's box is larger than its sides; the diagonal keeps the estimate generous.
    float du = std::max(maxU - minU, 1e-3f), dv = std::max(maxV - minV, 1e-3f);
    w = (maxX - minX) / du;
    h = (maxY - minY) / dv;
}
// A textured rectangle in any rotation or mirror, as SDL's copy call draws it. SDL's
// software triangle filler mis-draws large textured triangles, and every sprite is such a
// rectangle, so they all go this way; only other shapes are drawn as triangles.
struct Quad {
    SDL_FRect dst;
    SDL_FPoint centre;
    double angle;
    SDL_RendererFlip flip;
    float u0, v0, u1, v1; // SDL texture coordinates, v downwards
    SDL_Color color;
};

bool AsQuad(const std::vector<SDL_Vertex>& v, const std::vector<int>& idx, Quad& q) {
    if (v.size() != 4 || idx.size() != 6) return false;
    float u0 = 1e30f, u1 = -1e30f, t0 = 1e30f, t1 = -1e30f;
    for (const SDL_Vertex& p : v) {
        u0 = std::min(u0, p.tex_coord.x);
        u1 = std::max(u1, p.tex_coord.x);
        t0 = std::min(t0, p.tex_coord.y);
        t1 = std::max(t1, p.tex_coord.y);
    }
    if (!(u1 > u0) || !(t1 > t0)) return false;
    const float um = (u0 + u1) / 2, tm = (t0 + t1) / 2;
    const SDL_Vertex* corner[4] = {}; // top-left, top-right, bottom-right, bottom-left of the picture
    for (const SDL_Vertex& p : v) {
        bool right = p.tex_coord.x > um, low = p.tex_coord.y > tm;
        int k = low ? (right ? 2 : 3) : (right ? 1 : 0);
        if (corner[k]) return false;
        corner[k] = &p;
    }
    for (const SDL_Vertex& p : v)
        if (std::memcmp(&p.color, &v[0].color, sizeof(SDL_Color)) != 0) return false;
    const SDL_FPoint tl = corner[0]->position, tr = corner[1]->position, br = corner[2]->position,
                     bl = corner[3]->position;
    const float ax = tr.x - tl.x, ay = tr.y - tl.y, bx = bl.x - tl.x, by = bl.y - tl.y;
    const float w = std::hypot(ax, ay), h = std::hypot(bx, by);
    if (!(w > 0) || !(h > 0)) return false;
    if (std::fabs(tl.x + br.x - tr.x - bl.x) > 0.5f || std::fabs(tl.y + br.y - tr.y - bl.y) > 0.5f)
        return false;
    if (std::fabs(ax * bx + ay * by) > 1e-3f * w * h) return false; // skewed: not a rectangle
    const bool mirrored = ax * by - ay * bx < 0;
    const float dx = mirrored ? -ax : ax, dy = mirrored ? -ay : ay;
    q.centre = {w / 2, h / 2};
    const float cx = (tl.x + br.x) / 2, cy = (tl.y + br.y) / 2;
    q.dst = {cx - w / 2, cy - h / 2, w, h};
    q.angle = double(std::atan2(dy, dx)) * 180.0 / 3.14159265358979;
    q.flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    q.u0 = u0;
    q.u1 = u1;
    q.v0 = t0;
    q.v1 = t1;
    q.color = v[0].color;
    return true;
}
} // namespace

SdlRenderer::SdlRenderer(SdlVideo& v, SdlTextureCache& t, SdlArtCache& a, SdlFonts& f)
    : video(v), textures(t), art(a), fonts(f) {}

std::uint64_t SdlRenderer::Uploads() const {
    return textures.Uploads() + art.Rasterisations() + fonts.Renders();
}

void SdlRenderer::RenderFrame() {
    if (!drawEveryFrame) return;
    DrawFrame();
    video.Present();
}

SDL_Texture* SdlRenderer::TextureFor(const Texture2DPtr& texture, float screenW, float screenH) {
    if (!texture || !texture->isValid()) return nullptr;
    if (!texture->sourcePath.empty() && !texture->isReadable())
        return art.Get(texture->sourcePath, texture->substitution, texture->Width(), texture->Height(),
                       screenW, screenH);
    return textures.Get(texture);
}

void SdlRenderer::Geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& v,
                           const std::vector<int>& idx) {
    if (v.empty() || idx.empty()) return;
    SDL_Renderer* r = video.Renderer();
    Quad q;
    if (texture && AsQuad(v, idx, q)) {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        int x0 = int(std::lround(q.u0 * float(tw))), x1 = int(std::lround(q.u1 * float(tw)));
        int y0 = int(std::lround(q.v0 * float(th))), y1 = int(std::lround(q.v1 * float(th)));
        SDL_Rect src{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
        SDL_SetTextureColorMod(texture, q.color.r, q.color.g, q.color.b);
        SDL_SetTextureAlphaMod(texture, q.color.a);
        SDL_RenderCopyExF(r, texture, &src, &q.dst, q.angle, &q.centre, q.flip);
        return;
    }
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(r, texture, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

void SdlRenderer::DrawFrame() {
    SDL_Renderer* r = video.Renderer();
    Target target{video.Width(), video.Height()};
    Camera* cam = Camera::main();
    SDL_Color bg = ToSdl(cam ? cam->backgroundColor : Color::black());
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(r);
    if (cam) DrawWorld(*cam, target);
    Canvas::ForceUpdateCanvases();
    DrawUI(target, false);
    DrawGuiCommands(GUI::SortedCommands());
    std::vector<GUI::DrawCommand> extra;
    for (auto& o : overlays)
        Guarded("overlay", [&] { o(extra); });
    DrawGuiCommands(extra);
    DrawUI(target, true);
    SDL_RenderSetClipRect(r, nullptr);
    ++framesDrawn;
    if (framesDrawn % 600 == 0) textures.Sweep();
}

void SdlRenderer::DrawWorld(const Camera& camera, Target target) {
    RenderQueue::Collect(&camera, entries);
    for (const RenderEntry& e : entries)
        DrawEntry(e, camera, target);
    SDL_RenderSetClipRect(video.Renderer(), nullptr);
}

void SdlRenderer::DrawEntry(const RenderEntry& e, const Camera& camera, Target target) {
    SDL_Renderer* r = video.Renderer();
    auto toScreen = [&](Vector2 w) {
        Vector3 s = camera.WorldToScreenPoint(Vector3(w));
        return SDL_FPoint{s.x, float(target.height) - s.y};
    };
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    if (e.kind == RenderKind::Sprite || e.kind == RenderKind::Particle) {
        SDL_Color c = ToSdl(e.color);
        for (int i = 0; i < 4; ++i)
            v.push_back({toScreen(e.corners[std::size_t(i)]), c, Uv(e.uvs[std::size_t(i)])});
        idx = {0, 1, 2, 0, 2, 3};
    } else {
        for (const RenderVertex& rv : e.vertices)
            v.push_back({toScreen(rv.position), ToSdl(Multiply(rv.color, e.color)), Uv(rv.uv)});
        idx = e.indices;
    }
    SDL_Texture* tex = nullptr;
    if (e.texture) {
        float w = 0, h = 0;
        CoverSize(v.data(), v.size(), w, h);
        tex = TextureFor(e.texture, w, h);
        if (!tex) return; // a texture that failed to load draws nothing
        SDL_SetTextureScaleMode(tex, e.filterMode == FilterMode::Point ? SDL_ScaleModeNearest
                                                                       : SDL_ScaleModeLinear);
    }
    if (e.maskInteraction == SpriteMaskInteraction::None || !e.hasMask) {
        if (e.maskInteraction == SpriteMaskInteraction::VisibleInsideMask) return;
        SDL_RenderSetClipRect(r, nullptr);
        Geometry(tex, v, idx);
        return;
    }
    Vector3 a = camera.WorldToScreenPoint(Vector3(e.maskRect.x, e.maskRect.y));
    Vector3 b = camera.WorldToScreenPoint(Vector3(e.maskRect.xMax(), e.maskRect.yMax()));
    SDL_Rect m = ClipFromScreen({a.x, a.y, b.x - a.x, b.y - a.y}, target.height);
    if (e.maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
        if (m.w <= 0 || m.h <= 0) return;
        SDL_RenderSetClipRect(r, &m);
        Geometry(tex, v, idx);
    } else {
        // Outside a rectangle is up to four rectangles around it.
        const SDL_Rect parts[4] = {{0, 0, target.width, std::max(0, m.y)},
                                   {0, m.y + m.h, target.width, std::max(0, target.height - m.y - m.h)},
                                   {0, m.y, std::max(0, m.x), m.h},
                                   {m.x + m.w, m.y, std::max(0, target.width - m.x - m.w), m.h}};
        for (const SDL_Rect& p : parts) {
            if (p.w <= 0 || p.h <= 0) continue;
            SDL_RenderSetClipRect(r, &p);
            Geometry(tex, v, idx);
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
}

void SdlRenderer::DrawUI(Target target, bool overlayLayers) {
    for (Canvas* layer : Canvas::LayersInDrawOrder()) {
        if ((layer->renderOrder() >= kOverlayCanvasOrder) != overlayLayers) continue;
        for (Graphic* g : layer->GraphicsInDrawOrder())
            Guarded("drawing UI", [&] { DrawGraphic(*g, target); });
    }
    SDL_RenderSetClipRect(video.Renderer(), nullptr);
}

void SdlRenderer::DrawGraphic(const Graphic& g, Target target) {
    SDL_Renderer* r = video.Renderer();
    Rect clip;
    if (g.ClipRect(clip)) {
        SDL_Rect c = ClipFromScreen(clip, target.height);
        if (c.w <= 0 || c.h <= 0) return;
        SDL_RenderSetClipRect(r, &c);
    } else {
        SDL_RenderSetClipRect(r, nullptr);
    }
    if (auto* t = dynamic_cast<const Text*>(&g)) {
        DrawText(*t, target);
        return;
    }
    UIMesh mesh;
    g.PopulateMesh(mesh);
    if (mesh.vertices.empty()) return;
    std::vector<SDL_Vertex> v;
    v.reserve(mesh.vertices.size());
    for (const UIVertex& u : mesh.vertices)
        v.push_back({{u.position.x, float(target.height) - u.position.y}, ToSdl(u.color), Uv(u.uv)});
    SDL_Texture* tex = nullptr;
    if (mesh.texture) {
        float w = 0, h = 0;
        CoverSize(v.data(), v.size(), w, h);
        tex = TextureFor(mesh.texture, w, h);
        if (!tex) return;
    }
    Geometry(tex, v, mesh.indices);
}

void SdlRenderer::DrawText(const Text& t, Target target) {
    if (t.text.empty() || !fonts.Available()) return;
    Canvas* c = t.canvas();
    float scale = c ? c->rootCanvas()->scaleFactor() : 1.f;
    int px = std::max(1, int(std::lround(float(t.fontSize) * scale)));
    Rect box = t.rectTransform() ? t.rectTransform()->ScreenRect() : Rect{};
    std::vector<std::string> lineTexts;
    for (std::size_t start = 0;;) {
        std::size_t nl = t.text.find('\n', start);
        lineTexts.push_back(t.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    const bool bold = t.bold();
    const float skip = float(fonts.LineSkip(px, bold)) * t.lineSpacing;
    const float blockH = skip * float(lineTexts.size());
    const int a = int(t.alignment);
    const int column = a % 3, row = a / 3; // 0 left/upper, 1 centre/middle, 2 right/lower
    // Screen y from the top of the target.
    float top = float(target.height) - box.yMax();
    float y = row == 0 ? top : row == 1 ? top + (box.height - blockH) / 2 : top + box.height - blockH;
    SDL_Color col = ToSdl(t.DrawColor());
    for (const std::string& line : lineTexts) {
        int w = 0, h = 0;
        SDL_Texture* tex = fonts.Line(line, px, bold, w, h);
        if (tex) {
            float x = column == 0   ? box.x
                      : column == 1 ? box.x + (box.width - float(w)) / 2
                                    : box.xMax() - float(w);
            SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(tex, col.a);
            SDL_FRect dst{std::round(x), std::round(y), float(w), float(h)};
            SDL_RenderCopyF(video.Renderer(), tex, nullptr, &dst);
        }
        y += skip;
    }
}

void SdlRenderer::DrawGuiCommands(const std::vector<GUI::DrawCommand>& commands) {
    SDL_RenderSetClipRect(video.Renderer(), nullptr);
    for (const auto& cmd : commands) {
        SDL_Texture* tex = nullptr;
        if (cmd.texture) {
            tex = TextureFor(cmd.texture, cmd.rect.width, cmd.rect.height);
            if (!tex) continue;
        }
        SDL_Color col = ToSdl(cmd.color);
        const float x0 = cmd.rect.x, y0 = cmd.rect.y, x1 = cmd.rect.xMax(), y1 = cmd.rect.yMax();
        std::vector<SDL_Vertex> v = {{{x0, y0}, col, {0, 0}},
                                     {{x1, y0}, col, {1, 0}},
                                     {{x1, y1}, col, {1, 1}},
                                     {{x0, y1}, col, {0, 1}}};
        Geometry(tex, v, {0, 1, 2, 0, 2, 3});
    }
}

bool SdlRenderer::RenderCamera(const Camera& camera, Texture2D& target) {
    SDL_Renderer* r = video.Renderer();
    const int w = target.Width(), h = target.Height();
    if (w <= 0 || h <= 0 || !target.isReadable()) {
        Log::Warning("camera " + camera.name() + " cannot render into an unreadable or empty texture");
        return false;
    }
    SDL_Texture* rt = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!rt || SDL_SetRenderTarget(r, rt) != 0) {
        Log::Error(std::string("cannot render off screen: ") + SDL_GetError());
        if (rt) SDL_DestroyTexture(rt);
        return false;
    }
    SDL_Color bg = ToSdl(camera.backgroundColor);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(r);
    DrawWorld(camera, {w, h});
    std::vector<std::uint8_t> rows(std::size_t(w) * std::size_t(h) * 4);
    bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, rows.data(), w * 4) == 0;
    SDL_SetRenderTarget(r, nullptr);
    SDL_DestroyTexture(rt);
    if (!ok) {
        Log::Error(std::string("cannot read the off-screen picture back: ") + SDL_GetError());
        return false;
    }
    // Texture rows run bottom to top.
    auto& px = target.RawData();
    const std::size_t row = std::size_t(w) * 4;
    for (int y = 0; y < h; ++y)
        std::memcpy(px.data() + std::size_t(h - 1 - y) * row, rows.data() + std::size_t(y) * row, row);
    target.Apply();
    return true;
}

} // namespace platform
