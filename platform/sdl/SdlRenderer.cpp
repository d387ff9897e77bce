#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/object/GameObject.h"
#include "engine/object/Guarded.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIVertex.h"
#include "platform/sdl/art/SdlArtCache.h"
#include "platform/sdl/art/SdlFonts.h"
#include "platform/sdl/compositor/SdlImage.h"
#include "platform/sdl/compositor/SdlQuad.h"
#include "platform/sdl/compositor/SdlRendererPainter.h"
#include "platform/sdl/compositor/SdlSurfacePainter.h"
#include "platform/sdl/compositor/SdlTextureCache.h"
#include "platform/sdl/device/ProcessMemory.h"
#include "platform/sdl/device/SdlVideo.h"
#include "platform/sdl/jobs/SdlInlineWork.h"
#include "platform/sdl/jobs/SdlPaintPool.h"

namespace platform {
using namespace engine;

namespace {
// Copies of textures that are gone are let go within a sixth of a second (a look over a few hundred
// entries): a scrolling photo album makes and drops many of them.
constexpr std::uint64_t kSweepEvery = 10;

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
// part of it: the geometry's extent divided by its uv extent. A quad is measured along its
// sides, so turning it does not change the size it asks for.
void CoverSize(const std::vector<SDL_Vertex>& v, const std::vector<int>& idx, float& w, float& h) {
    SdlQuad q;
    if (SdlQuad::From(v, idx, q)) {
        w = q.box.w / std::max(q.u1 - q.u0, 1e-3f);
        h = q.box.h / std::max(q.v1 - q.v0, 1e-3f);
        return;
    }
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    float minU = 1e30f, maxU = -1e30f, minV = 1e30f, maxV = -1e30f;
    for (const SDL_Vertex& p : v) {
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
        minY = std::min(minY, p.position.y);
        maxY = std::max(maxY, p.position.y);
        minU = std::min(minU, p.tex_coord.x);
        maxU = std::max(maxU, p.tex_coord.x);
        minV = std::min(minV, p.tex_coord.y);
        maxV = std::max(maxV, p.tex_coord.y);
    }
    float du = std::max(maxU - minU, 1e-3f), dv = std::max(maxV - minV, 1e-3f);
    w = (maxX - minX) / du;
    h = (maxY - minY) / dv;
}

// An untextured upright rectangle in one colour: a fill.
bool AsFill(const std::vector<SDL_Vertex>& v, const std::vector<int>& idx, SDL_Rect& r) {
    if (v.size() != 4 || idx.size() != 6) return false;
    float xs[2] = {v[0].position.x, v[0].position.x}, ys[2] = {v[0].position.y, v[0].position.y};
    for (const SDL_Vertex& p : v) {
        if (std::memcmp(&p.color, &v[0].color, sizeof(SDL_Color)) != 0) return false;
        if (p.position.x != xs[0] && p.position.x != xs[1]) {
            if (xs[0] != xs[1]) return false;
            xs[1] = p.position.x;
        }
        if (p.position.y != ys[0] && p.position.y != ys[1]) {
            if (ys[0] != ys[1]) return false;
            ys[1] = p.position.y;
        }
    }
    const int x0 = int(std::lround(std::min(xs[0], xs[1]))), x1 = int(std::lround(std::max(xs[0], xs[1])));
    const int y0 = int(std::lround(std::min(ys[0], ys[1]))), y1 = int(std::lround(std::max(ys[0], ys[1])));
    r = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// The part of a picture an upright quad shows on a width x height target, as fractions of the
// picture (y from the top). False when that cannot be told simply (turned, mirrored, or not a
// quad): all of it may show.
bool Shows(const std::vector<SDL_Vertex>& v, const std::vector<int>& idx, int width, int height,
           SDL_FRect& out) {
    SdlQuad q;
    if (!SdlQuad::From(v, idx, q) || !q.Upright() || !(q.box.w > 0) || !(q.box.h > 0)) return false;
    const float x0 = std::max(q.box.x, 0.f), y0 = std::max(q.box.y, 0.f);
    const float x1 = std::min(q.box.x + q.box.w, float(width)),
                y1 = std::min(q.box.y + q.box.h, float(height));
    if (x1 <= x0 || y1 <= y0) {
        out = {0, 0, 0, 0};
        return true;
    }
    const float du = (q.u1 - q.u0) / q.box.w, dv = (q.v1 - q.v0) / q.box.h;
    out = {q.u0 + (x0 - q.box.x) * du, q.v0 + (y0 - q.box.y) * dv, (x1 - x0) * du, (y1 - y0) * dv};
    return true;
}

// Cuts a copy of `src` (pixels of the whole picture) into `box` down to what `image`, a part of
// the picture, holds: `src` becomes the image's own pixels and `box` the place of that piece,
// turned and mirrored as the whole would be. False when nothing of the part is in it.
bool CutToPart(const SdlImage& image, SDL_Rect& src, SDL_FRect& box, double angle, SDL_RendererFlip flip) {
    const SDL_Rect part = image.Part();
    SDL_Rect c;
    if (SDL_IntersectRect(&src, &part, &c) != SDL_TRUE) return false;
    float fx0 = float(c.x - src.x) / float(src.w), fx1 = float(c.x + c.w - src.x) / float(src.w);
    float fy0 = float(c.y - src.y) / float(src.h), fy1 = float(c.y + c.h - src.y) / float(src.h);
    // A mirrored picture's first columns (rows) land at the far side of the box.
    if (flip & SDL_FLIP_HORIZONTAL) {
        const float a = 1 - fx1, b = 1 - fx0;
        fx0 = a;
        fx1 = b;
    }
    if (flip & SDL_FLIP_VERTICAL) {
        const float a = 1 - fy1, b = 1 - fy0;
        fy0 = a;
        fy1 = b;
    }
    // The piece's centre from the box's, in the unturned box, then turned with it.
    const double dx = (double(fx0 + fx1) / 2 - 0.5) * box.w, dy = (double(fy0 + fy1) / 2 - 0.5) * box.h;
    const double rad = angle * 3.14159265358979323846 / 180.0;
    const double cs = angle == 0 ? 1 : std::cos(rad), sn = angle == 0 ? 0 : std::sin(rad);
    const double cx = box.x + box.w / 2.0 + dx * cs - dy * sn, cy = box.y + box.h / 2.0 + dx * sn + dy * cs;
    const float w = (fx1 - fx0) * box.w, h = (fy1 - fy0) * box.h;
    box = {float(cx - w / 2.0), float(cy - h / 2.0), w, h};
    src = {c.x - part.x, c.y - part.y, c.w, c.h};
    return true;
}

// The pixels an image's whole texture covers without the scale animations on it: its rect on
// the canvas. False when that cannot be told.
bool RestSize(const Graphic& g, float& w, float& h) {
    auto* img = dynamic_cast<const Image*>(&g);
    if (!img || !img->sprite || !img->sprite->texture) return false;
    Canvas* c = img->canvas();
    const Rect r = img->DrawingRect(), sr = img->sprite->rect;
    if (!c || r.width <= 0 || r.height <= 0 || sr.width <= 0 || sr.height <= 0) return false;
    const float scale = c->rootCanvas()->scaleFactor();
    w = r.width * scale * float(img->sprite->texture->Width()) / sr.width;
    h = r.height * scale * float(img->sprite->texture->Height()) / sr.height;
    return true;
}

int Round(float v) {
    return int(std::lround(std::clamp(v, -1e8f, 1e8f)));
}
} // namespace

SdlRenderer::SdlRenderer(SdlVideo& v, SdlTextureCache& t, SdlArtCache& a, SdlFonts& f, SdlDeferral::Run run)
    : video(v), textures(t), art(a), fonts(f), deferral(std::make_shared<SdlDeferral>(run)), frame(v),
      paintsOwnPixels(SdlImage::KeepsPixels(v.Renderer())) {
    art.Follow(deferral);
    fonts.Follow(deferral);
    textures.Follow(deferral);
    frame.Prepare();
}

std::uint64_t SdlRenderer::Uploads() const {
    return textures.Uploads() + art.Rasterisations() + fonts.Renders();
}

void SdlRenderer::FrameBegins() {
    if (paintsOwnPixels && drawEveryFrame) SdlPaintPool::Shared().WakeUp();
}

void SdlRenderer::RenderFrame() {
    if (!drawEveryFrame) return;
    DrawFrame();
    drawnUnpresented = true;
    if (!presentLater) PresentDrawn();
}

bool SdlRenderer::PresentDrawn() {
    if (!drawnUnpresented) return false;
    drawnUnpresented = false;
    if (paintsOwnPixels)
        video.Present(frame.Changed());
    else
        video.Present();
    ++framesPresented;
    lastPresented = std::chrono::steady_clock::now();
    return true;
}

SdlArtCache::UserId SdlRenderer::UserOf(const engine::Object& drawer) {
    return (SdlArtCache::UserId(drawer.SlotIndex()) + 1) << 32 | drawer.SlotGeneration();
}

SdlArtCache::UserId SdlRenderer::UserOf(const Texture2D& texture) {
    // Above every object's id; the same drawing drawn by the immediate-mode pass shares one
    // history, as the particles of one overlay do.
    return std::hash<std::string>{}(texture.sourcePath + "|" + texture.substitution.Key()) | (1ull << 63);
}

SdlImage* SdlRenderer::ImageFor(const Texture2DPtr& texture, float screenW, float screenH,
                                SdlArtCache::UserId user, float restW, float restH, const SDL_FRect* shows) {
    if (!texture || !texture->isValid()) return nullptr;
    if (!texture->sourcePath.empty() && !texture->isReadable())
        return art.Get(texture->sourcePath, texture->substitution, texture->Width(), texture->Height(),
                       screenW, screenH, user, restW, restH, shows);
    return textures.Get(texture);
}

void SdlRenderer::Emit(SdlDrawList& out, SdlImage* image, const std::vector<SDL_Vertex>& v,
                       const std::vector<int>& idx, bool linear, const SDL_Rect* clip) {
    if (v.empty() || idx.empty()) return;
    SdlQuad q;
    constexpr float kEdge = 1e-4f;
    if (image && SdlQuad::From(v, idx, q) && q.u0 >= -kEdge && q.v0 >= -kEdge && q.u1 <= 1 + kEdge &&
        q.v1 <= 1 + kEdge) {
        // Source pixels of the whole picture, which the image may hold only a part of.
        const int tw = image->FullWidth(), th = image->FullHeight();
        const int x0 = std::clamp(Round(q.u0 * float(tw)), 0, tw - 1),
                  x1 = std::clamp(Round(q.u1 * float(tw)), 1, tw);
        const int y0 = std::clamp(Round(q.v0 * float(th)), 0, th - 1),
                  y1 = std::clamp(Round(q.v1 * float(th)), 1, th);
        SDL_Rect src{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
        const SDL_FRect& b = q.box;
        const bool part = image->IsPart();
        if (!q.Upright()) {
            SDL_FRect box = q.box;
            if (part && !CutToPart(*image, src, box, q.angle, q.flip)) return;
            out.Transform(*image, src, box, q.angle, q.flip, q.color, linear, clip);
            return;
        }
        // Within a pixel of the picture's own size, the copy is made pixel for pixel.
        SDL_Rect dst;
        const bool sameSize = std::fabs(b.w - float(src.w)) < 1 && std::fabs(b.h - float(src.h)) < 1;
        if (sameSize)
            dst = {Round(b.x), Round(b.y), src.w, src.h};
        else
            dst = {Round(b.x), Round(b.y), Round(b.x + b.w) - Round(b.x), Round(b.y + b.h) - Round(b.y)};
        if (part && sameSize) {
            const SDL_Rect held = image->Part();
            SDL_Rect c;
            if (SDL_IntersectRect(&src, &held, &c) != SDL_TRUE) return;
            dst = {dst.x + c.x - src.x, dst.y + c.y - src.y, c.w, c.h};
            src = {c.x - held.x, c.y - held.y, c.w, c.h};
        } else if (part) {
            // Scaled: the piece lands where it would in the whole's copy.
            SDL_FRect box{float(dst.x), float(dst.y), float(dst.w), float(dst.h)};
            if (!CutToPart(*image, src, box, 0, SDL_FLIP_NONE)) return;
            out.Transform(*image, src, box, 0, SDL_FLIP_NONE, q.color, linear, clip);
            return;
        }
        out.Copy(*image, src, dst, q.color, linear, clip);
        return;
    }
    SDL_Rect r;
    if (!image && AsFill(v, idx, r)) {
        out.Fill(r, v[0].color, clip);
        return;
    }
    if (image && image->IsPart()) {
        // Texture coordinates of the whole picture, onto the part the image holds.
        const SDL_Rect p = image->Part();
        const float fw = float(image->FullWidth()), fh = float(image->FullHeight());
        partScratch = v;
        for (SDL_Vertex& s : partScratch) {
            s.tex_coord.x = (s.tex_coord.x * fw - float(p.x)) / float(p.w);
            s.tex_coord.y = (s.tex_coord.y * fh - float(p.y)) / float(p.h);
        }
        out.Geometry(image, partScratch.data(), partScratch.size(), idx.data(), idx.size(), linear, clip);
        return;
    }
    out.Geometry(image, v.data(), v.size(), idx.data(), idx.size(), linear, clip);
}

float SdlRenderer::Cover(const std::vector<GUI::DrawCommand>& commands, int width, int height) {
    float through = 1; // how much of what is under the commands still shows
    for (const GUI::DrawCommand& c : commands) {
        const bool full =
            c.rect.x <= 0 && c.rect.y <= 0 && c.rect.xMax() >= float(width) && c.rect.yMax() >= float(height);
        const Texture2DPtr& t = c.texture;
        if (!full || !t || !t->isValid() || !t->isReadable() || t->Width() * t->Height() > 16) continue;
        bool opaque = true;
        for (int y = 0; y < t->Height(); ++y)
            for (int x = 0; x < t->Width(); ++x)
                opaque = opaque && (t->GetPixel32(x, y) >> 24) == 0xFF;
        if (opaque) through *= 1 - std::clamp(c.color.a, 0.f, 1.f);
    }
    return 1 - through;
}

void SdlRenderer::FinishPending() {
    art.FinishPending();
    fonts.FinishPending();
}

std::size_t SdlRenderer::Pending() const {
    return art.Pending() + fonts.Pending();
}

void SdlRenderer::DrawFrame(bool complete) {
    if (paintsOwnPixels) SdlPaintPool::Shared().WakeUp();
    completeFrame = complete;
    const SdlDeferral::FrameScope drawing(*deferral,
                                          complete ? SdlDeferral::Frame::Kept : SdlDeferral::Frame::Live);
    if (framesDrawn % kSweepEvery == 0) textures.Sweep();
    Engine* engine = Engine::Current();
    const void* scene = engine ? &engine->ActiveScene() : nullptr;
    const bool starting = scene != lastScene;
    lastScene = scene;
    art.BeginFrame(starting);
    if (starting) fonts.SceneStarted();
    fonts.BeginFrame();
    textures.BeginFrame();
    Target target{video.Width(), video.Height()};
    art.SetTarget(target.width, target.height);
    list.Reset(target.width, target.height);
    Camera* cam = Camera::main();
    SDL_Color bg = ToSdl(cam ? cam->backgroundColor : Color::black());
    bg.a = 255;
    list.Fill({0, 0, target.width, target.height}, bg);
    std::vector<GUI::DrawCommand> gui = GUI::SortedCommands();
    // Under a fade the scene's art and text come in as the workers make them; above it, never.
    const float cover = complete ? 0.f : Cover(gui, target.width, target.height);
    if (starting) {
        coveredStart = cover >= kDeferUnderCover;
        heldFrames = 0;
    }
    underFade = cover >= kDeferUnderCover;
    // Under an all but whole cover the player sees next to nothing of the frame, so the
    // browser's main thread may spend longer on the scene's art there: fewer frames of black.
    SdlInlineWork::FrameDrawn(cover >= SdlInlineWork::kCovered);
    // A scene that came in under the fade and whose art is not all made as the fade lifts stays
    // under the fade's cover, its frames going on, rather than the frame waiting for the workers.
    const bool mayHold = !complete && !underFade && coveredStart && heldFrames < kLongestHold;
    underFade = underFade || mayHold;
    auto deferrals = [&] { return art.Deferrals() + fonts.Deferrals() + textures.Deferrals(); };
    const std::uint64_t deferredBefore = deferrals();
    {
        const SdlDeferral::HiddenScope fade(*deferral, underFade);
        if (cam) BuildWorld(list, *cam, target);
        Canvas::ForceUpdateCanvases();
        BuildUI(list, target, false);
    }
    leftOut = deferrals() != deferredBefore;
    BuildGuiCommands(list, gui);
    if (mayHold && leftOut) {
        ++heldFrames;
        heldCover = kDeferUnderCover;
    } else {
        if (mayHold) coveredStart = false; // all of it is there: the hold comes off
        heldCover = std::max(0.f, heldCover - kDeferUnderCover / float(kHoldReleaseFrames));
    }
    // Black over the scene to make up the held cover with the game's own fade.
    if (!complete && heldCover > cover)
        list.Fill({0, 0, target.width, target.height},
                  {0, 0, 0, std::uint8_t(std::lround(255.f * (1.f - (1.f - heldCover) / (1.f - cover))))});
    std::vector<GUI::DrawCommand> extra;
    for (auto& o : overlays)
        Guarded("overlay", [&] { o(extra); });
    BuildGuiCommands(list, extra);
    BuildUI(list, target, true);
    if (starting) {
        // What the new scene shows later goes to the workers after what it shows now, and
        // what neither it nor the scene before it draws goes.
        if (cam) {
            const SdlDeferral::HiddenScope later(*deferral, true);
            Prewarm(*cam, target);
        }
        art.DropOtherScenes();
        fonts.DropOtherScenes();
        textures.Sweep();
        ProcessMemory::GiveBack();
    }
    list.DropHidden();
    commandsDrawn = list.Commands().size();
    frame.Paint(list);
    ++framesDrawn;
}

void SdlRenderer::BuildWorld(SdlDrawList& out, const Camera& camera, Target target) {
    RenderQueue::Collect(camera.WorldRect(), entries);
    for (const RenderEntry& e : entries)
        BuildEntry(out, e, camera, target);
}

bool SdlRenderer::EntryGeometry(const RenderEntry& e, const Camera& camera, Target target) {
    auto toScreen = [&](Vector2 w) {
        Vector3 s = camera.WorldToScreenPoint(Vector3(w));
        return SDL_FPoint{s.x, float(target.height) - s.y};
    };
    std::vector<SDL_Vertex>& v = vertexScratch;
    std::vector<int>& idx = indexScratch;
    v.clear();
    idx.clear();
    if (e.kind == RenderKind::Sprite || e.kind == RenderKind::Particle) {
        SDL_Color c = ToSdl(e.color);
        for (int i = 0; i < 4; ++i)
            v.push_back({toScreen(e.corners[std::size_t(i)]), c, Uv(e.uvs[std::size_t(i)])});
        idx.assign({0, 1, 2, 0, 2, 3});
    } else {
        for (const RenderVertex& rv : e.vertices)
            v.push_back({toScreen(rv.position), ToSdl(Multiply(rv.color, e.color)), Uv(rv.uv)});
        idx.assign(e.indices.begin(), e.indices.end());
    }
    return !v.empty();
}

void SdlRenderer::Prewarm(const Camera& camera, Target target) {
    // Hidden renderers too: a blink or a sprite that is switched on later.
    std::vector<RenderEntry> all;
    Renderer::All().ForEach([&](Renderer* r) {
        all.clear();
        Guarded("preparing art", [&] { r->AppendEntries(all); });
        // A sprite at alpha 0 draws nothing yet, but will when it fades in.
        auto* sr = dynamic_cast<SpriteRenderer*>(r);
        if (all.empty() && sr && sr->sprite && sr->sprite->texture && sr->sprite->texture->isValid()) {
            RenderEntry e;
            e.texture = sr->sprite->texture;
            e.corners = sr->WorldCorners();
            const float tw = float(std::max(1, e.texture->Width())),
                        th = float(std::max(1, e.texture->Height()));
            const Rect& sprite = sr->sprite->rect;
            e.uvs = {Vector2{sprite.x / tw, sprite.y / th}, Vector2{sprite.xMax() / tw, sprite.y / th},
                     Vector2{sprite.xMax() / tw, sprite.yMax() / th},
                     Vector2{sprite.x / tw, sprite.yMax() / th}};
            all.push_back(std::move(e));
        }
        for (const RenderEntry& e : all) {
            if (!e.texture || !EntryGeometry(e, camera, target)) continue;
            float w = 0, h = 0;
            CoverSize(vertexScratch, indexScratch, w, h);
            // A large hidden drawing (another room) comes in place of one of its size, which
            // stays up while it is made: made ahead, it would only take the workers' time and
            // the memory of every one of them.
            if (!r->isVisible() && w * h > float(target.width) * float(target.height)) continue;
            SDL_FRect shows;
            const bool known = Shows(vertexScratch, indexScratch, target.width, target.height, shows);
            ImageFor(e.texture, w, h, UserOf(*r), 0, 0, known ? &shows : nullptr);
        }
    });
    // Every text's lines, shown or not yet.
    Canvas::ForceUpdateCanvases();
    for (Text* t : FindObjectsOfType<Text>(true))
        Guarded("preparing text", [&] { BuildText(prewarmList, *t, target, nullptr); });
    prewarmList.Reset(target.width, target.height);
    // And every image, shown or not yet (a pop-up's): at the size it has, or, when it is
    // scaled far down to pop in later, at its rest size too.
    for (Image* img : FindObjectsOfType<Image>(true)) {
        Guarded("preparing art", [&] {
            float rw = 0, rh = 0;
            const bool rest = RestSize(*img, rw, rh);
            UIMesh mesh;
            img->PopulateMesh(mesh);
            Texture2DPtr texture = mesh.texture;
            if (!texture && img->sprite) texture = img->sprite->texture;
            if (!texture) return;
            if (mesh.vertices.empty()) {
                if (rest) ImageFor(texture, rw, rh, UserOf(*img), rw, rh);
                return;
            }
            vertexScratch.clear();
            for (const UIVertex& u : mesh.vertices)
                vertexScratch.push_back({{u.position.x, float(target.height) - u.position.y}, {}, Uv(u.uv)});
            float w = 0, h = 0;
            CoverSize(vertexScratch, mesh.indices, w, h);
            ImageFor(texture, w, h, UserOf(*img), rw, rh);
            if (rest && std::max(w / rw, h / rh) < 0.5f && !texture->sourcePath.empty() &&
                !texture->isReadable())
                art.PrepareRest(texture->sourcePath, texture->substitution, rw, rh);
        });
    }
}

void SdlRenderer::BuildEntry(SdlDrawList& out, const RenderEntry& e, const Camera& camera, Target target) {
    if (!EntryGeometry(e, camera, target)) return;
    const std::vector<SDL_Vertex>& v = vertexScratch;
    const std::vector<int>& idx = indexScratch;
    SdlImage* image = nullptr;
    if (e.texture) {
        float w = 0, h = 0;
        CoverSize(v, idx, w, h);
        SDL_FRect shows;
        const bool known = Shows(v, idx, target.width, target.height, shows);
        image =
            ImageFor(e.texture, w, h, e.renderer ? UserOf(*e.renderer) : 0, 0, 0, known ? &shows : nullptr);
        if (!image) return; // a texture that failed to load draws nothing
    }
    const bool linear = e.filterMode != FilterMode::Point;
    if (e.maskInteraction == SpriteMaskInteraction::None || !e.hasMask) {
        if (e.maskInteraction == SpriteMaskInteraction::VisibleInsideMask) return;
        Emit(out, image, v, idx, linear, nullptr);
        return;
    }
    Vector3 a = camera.WorldToScreenPoint(Vector3(e.maskRect.x, e.maskRect.y));
    Vector3 b = camera.WorldToScreenPoint(Vector3(e.maskRect.xMax(), e.maskRect.yMax()));
    SDL_Rect m = ClipFromScreen({a.x, a.y, b.x - a.x, b.y - a.y}, target.height);
    if (e.maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
        if (m.w <= 0 || m.h <= 0) return;
        Emit(out, image, v, idx, linear, &m);
        return;
    }
    // Outside a rectangle is up to four rectangles around it.
    const SDL_Rect parts[4] = {{0, 0, target.width, std::max(0, m.y)},
                               {0, m.y + m.h, target.width, std::max(0, target.height - m.y - m.h)},
                               {0, m.y, std::max(0, m.x), m.h},
                               {m.x + m.w, m.y, std::max(0, target.width - m.x - m.w), m.h}};
    for (const SDL_Rect& p : parts)
        if (p.w > 0 && p.h > 0) Emit(out, image, v, idx, linear, &p);
}

void SdlRenderer::BuildUI(SdlDrawList& out, Target target, bool overlayLayers) {
    std::vector<Ref<Canvas>> shown;
    for (Canvas* layer : Canvas::LayersInDrawOrder()) {
        if ((layer->renderOrder() >= kOverlayCanvasOrder) != overlayLayers) continue;
        // An ad that has just opened shows once its art and text are made, all at once, a
        // frame or two later; one already showing draws every change at once.
        const bool opening = overlayLayers && !completeFrame &&
                             std::none_of(overlaysShown.begin(), overlaysShown.end(),
                                          [&](const Ref<Canvas>& c) { return c.Get() == layer; });
        const SdlDrawList::Mark start = out.End();
        auto deferrals = [&] { return art.Deferrals() + fonts.Deferrals() + textures.Deferrals(); };
        const std::uint64_t before = deferrals();
        {
            const SdlDeferral::HiddenScope layerScope(*deferral, overlayLayers ? opening : underFade);
            for (Graphic* g : layer->GraphicsInDrawOrder())
                Guarded("drawing UI", [&] { BuildGraphic(out, *g, target); });
        }
        if (opening && deferrals() != before)
            out.Rewind(start);
        else if (overlayLayers)
            shown.emplace_back(layer);
    }
    if (overlayLayers) overlaysShown = std::move(shown);
}

void SdlRenderer::BuildGraphic(SdlDrawList& out, const Graphic& g, Target target) {
    Rect clipRect;
    SDL_Rect clip{};
    const bool clipped = g.ClipRect(clipRect);
    if (clipped) {
        clip = ClipFromScreen(clipRect, target.height);
        if (clip.w <= 0 || clip.h <= 0) return;
    }
    if (auto* t = dynamic_cast<const Text*>(&g)) {
        BuildText(out, *t, target, clipped ? &clip : nullptr);
        return;
    }
    UIMesh mesh;
    g.PopulateMesh(mesh);
    if (mesh.vertices.empty()) return;
    std::vector<SDL_Vertex>& v = vertexScratch;
    v.clear();
    for (const UIVertex& u : mesh.vertices)
        v.push_back({{u.position.x, float(target.height) - u.position.y}, ToSdl(u.color), Uv(u.uv)});
    SdlImage* image = nullptr;
    bool linear = true;
    if (mesh.texture) {
        float w = 0, h = 0;
        CoverSize(v, mesh.indices, w, h);
        float rw = 0, rh = 0;
        RestSize(g, rw, rh);
        SDL_FRect shows;
        const bool known = Shows(v, mesh.indices, target.width, target.height, shows);
        image = ImageFor(mesh.texture, w, h, UserOf(g), rw, rh, known ? &shows : nullptr);
        if (!image) return;
        linear = mesh.texture->filterMode != FilterMode::Point;
    }
    Emit(out, image, v, mesh.indices, linear, clipped ? &clip : nullptr);
}

namespace {
float CanvasScale(const Text& t) {
    Canvas* c = t.canvas();
    return c ? c->rootCanvas()->scaleFactor() : 1.f;
}
} // namespace

const TextLayout& SdlRenderer::LayoutOf(const Text& t) {
    // Outside a frame: fitted now, never left to the worker.
    const SdlDeferral::FrameScope outside(*deferral, SdlDeferral::Frame::None);
    return *fonts.Fit(t.shownText(), t.FitRequest(CanvasScale(t)));
}

void SdlRenderer::BuildText(SdlDrawList& out, const Text& t, Target target, const SDL_Rect* clip) {
    if (t.text.empty() || !fonts.Available()) return;
    const TextFitRequest rest = t.FitRequest(CanvasScale(t));
    const SDL_Color col = ToSdl(t.DrawColor());
    const TextLayout* fitted = fonts.Fit(t.shownText(), rest, col);
    if (!fitted) return; // being fitted on the worker, under a fade
    const TextLayout& layout = *fitted;
    const int px = layout.fontSize;
    Rect box = t.rectTransform() ? t.rectTransform()->ScreenRect() : Rect{};
    // A label scales with what holds it (a pop-up growing in), drawn from its pictures at rest
    // size, so a scale animation makes no new ones. Scaled to nothing it still has them made.
    float scale = 1;
    if (rest.width > 0 && rest.height > 0) scale = std::min(box.width / rest.width, box.height / rest.height);
    if (std::abs(scale - 1) < 0.002f) scale = 1;
    const bool shows = scale >= 0.002f;
    const bool bold = t.bold();
    const float skip = float(fonts.LineSkip(px, bold)) * t.lineSpacing * scale;
    const float blockH = skip * float(layout.lines.size());
    const int a = int(t.alignment);
    const int column = a % 3, row = a / 3; // 0 left/upper, 1 centre/middle, 2 right/lower
    // Screen y from the top of the target.
    float top = float(target.height) - box.yMax();
    float y = row == 0 ? top : row == 1 ? top + (box.height - blockH) / 2 : top + box.height - blockH;
    for (const std::string& line : layout.lines) {
        SdlImage* image = fonts.Line(line, px, bold, col);
        if (image && shows) {
            const float w = float(image->Width()) * scale;
            const float x = column == 0 ? box.x : column == 1 ? box.x + (box.width - w) / 2 : box.xMax() - w;
            const SDL_Rect src{0, 0, image->Width(), image->Height()};
            const SDL_Rect dst{Round(x), Round(y), scale == 1 ? src.w : Round(w),
                               scale == 1 ? src.h : Round(float(src.h) * scale)};
            out.Copy(*image, src, dst, {255, 255, 255, col.a}, true, clip);
        }
        y += skip;
    }
}

void SdlRenderer::BuildGuiCommands(SdlDrawList& out, const std::vector<GUI::DrawCommand>& commands) {
    std::vector<SDL_Vertex>& v = vertexScratch;
    const std::vector<int> idx = {0, 1, 2, 0, 2, 3};
    for (const auto& cmd : commands) {
        SdlImage* image = nullptr;
        if (cmd.texture) {
            image = ImageFor(cmd.texture, cmd.rect.width, cmd.rect.height, UserOf(*cmd.texture));
            if (!image) continue;
        }
        SDL_Color col = ToSdl(cmd.color);
        const float x0 = cmd.rect.x, y0 = cmd.rect.y, x1 = cmd.rect.xMax(), y1 = cmd.rect.yMax();
        v = {{{x0, y0}, col, {0, 0}},
             {{x1, y0}, col, {1, 0}},
             {{x1, y1}, col, {1, 1}},
             {{x0, y1}, col, {0, 1}}};
        Emit(out, image, v, idx, !cmd.texture || cmd.texture->filterMode != FilterMode::Point, nullptr);
    }
}

bool SdlRenderer::RenderCamera(const Camera& camera, Texture2D& target) {
    const int w = target.Width(), h = target.Height();
    if (w <= 0 || h <= 0 || !target.isReadable()) {
        Log::Warning("camera " + camera.name() + " cannot render into an unreadable or empty texture");
        return false;
    }
    // A picture taken once: the art at hand serves, scaled, and the drawings' size histories
    // of the frames on screen are left as they are.
    art.BeginFrame();
    art.SetTarget(w, h);
    cameraList.Reset(w, h);
    const SDL_Color bg = ToSdl(camera.backgroundColor);
    if (bg.a == 255) cameraList.Fill({0, 0, w, h}, bg);
    {
        const SdlDeferral::FrameScope photo(*deferral, SdlDeferral::Frame::Photo);
        BuildWorld(cameraList, camera, {w, h});
    }
    auto& px = target.RawData();
    const std::size_t row = std::size_t(w) * 4;
    if (SDL_Surface* painted = bg.a == 255 ? PaintOwn(cameraList, w, h) : nullptr) {
        // Straight into the texture's rows (bottom to top), RGBA, in bands on the painting
        // helpers; the painted surface itself is the picture a frame draws the texture from,
        // so it is not copied back again.
        SdlPaintPool& pool = SdlPaintPool::Shared();
        const int bands = std::min(h, pool.Width() * 2);
        pool.Run(bands, [&](int b) {
            for (int y = h * b / bands; y < h * (b + 1) / bands; ++y) {
                const auto* in =
                    reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(painted->pixels) +
                                                           std::size_t(y) * std::size_t(painted->pitch));
                std::uint8_t* out = px.data() + std::size_t(h - 1 - y) * row;
                for (int x = 0; x < w; ++x, out += 4) {
                    out[0] = std::uint8_t(in[x] >> 16);
                    out[1] = std::uint8_t(in[x] >> 8);
                    out[2] = std::uint8_t(in[x]);
                    out[3] = 255;
                }
            }
        });
        target.Apply();
        if (camera.targetTexture.get() == &target)
            textures.Adopt(camera.targetTexture,
                           SdlImage::FromPremultiplied(video.Renderer(), painted, true));
        else
            SDL_FreeSurface(painted);
        return true;
    }
    std::vector<std::uint8_t> rows;
    if (!PaintWithSdl(cameraList, bg, w, h, rows)) return false;
    // Texture rows run bottom to top.
    for (int y = 0; y < h; ++y)
        std::memcpy(px.data() + std::size_t(h - 1 - y) * row, rows.data() + std::size_t(y) * row, row);
    target.Apply();
    return true;
}

SDL_Surface* SdlRenderer::PaintOwn(const SdlDrawList& commands, int w, int h) {
    if (!paintsOwnPixels) return nullptr;
    for (const SdlDrawCommand& c : commands.Commands())
        if (SdlSurfacePainter::NeedsSdl(c)) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, 0xff000000u);
    SdlSurfacePainter(video.Renderer(), s).Paint(commands, {0, 0, w, h});
    return s;
}

bool SdlRenderer::PaintWithSdl(const SdlDrawList& commands, SDL_Color bg, int w, int h,
                               std::vector<std::uint8_t>& rgba) {
    SDL_Renderer* r = video.Renderer();
    SDL_Texture* rt = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!rt || SDL_SetRenderTarget(r, rt) != 0) {
        Log::Error(std::string("cannot render off screen: ") + SDL_GetError());
        if (rt) SDL_DestroyTexture(rt);
        return false;
    }
    // The clear keeps the background's own alpha, which a fill would blend.
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(r);
    SdlRendererPainter(r).Paint(commands, {0, 0, w, h});
    rgba.resize(std::size_t(w) * std::size_t(h) * 4);
    const bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
    SDL_SetRenderTarget(r, nullptr);
    SDL_DestroyTexture(rt);
    // A software frame draws from the pictures' pixels: the textures made for this go again.
    if (SdlImage::KeepsPixels(r))
        for (const SdlDrawCommand& c : commands.Commands())
            if (c.image) c.image->ReleaseTexture();
    if (!ok) Log::Error(std::string("cannot read the off-screen picture back: ") + SDL_GetError());
    return ok;
}

} // namespace platform
