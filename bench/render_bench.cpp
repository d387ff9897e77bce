// What a frame costs the headless renderer at 1920x1080: a full-screen background, 20 sprites
// (a layered girl and decorations, some turned), a canvas of 30 images and 10 texts, and a GUI
// overlay. Frames that change nothing, a typical animated frame, a frame of a fade, a whole
// repaint (which the last benchmark also paints with SDL's own software blitters for
// comparison), and a camera zoom. For the two-core case run it under taskset -c 0,1 and read
// the /1 rows (one helper besides the caller).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/render/GUI.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/art/SdlArtCache.h"
#include "platform/sdl/art/SdlFonts.h"
#include "platform/sdl/compositor/SdlRendererPainter.h"
#include "platform/sdl/compositor/SdlTextureCache.h"
#include "platform/sdl/device/SdlAssetLoader.h"
#include "platform/sdl/device/SdlPlatform.h"
#include "platform/sdl/device/SdlVideo.h"
#include "platform/sdl/jobs/SdlPaintPool.h"

namespace {
using namespace engine;

constexpr int kWidth = 1920, kHeight = 1080;

std::string ArtFile(const std::string& name) {
    return std::string(PETAL_ASSET_DIR) + "/art/" + name;
}

// The renderer on a headless 1920x1080 target with the representative scene built and drawn
// once, so every picture is already rasterised.
struct Frame {
    platform::SdlPlatform sdl;
    platform::SdlVideo video;
    std::unique_ptr<platform::SdlTextureCache> textures;
    std::unique_ptr<platform::SdlArtCache> art;
    std::unique_ptr<platform::SdlFonts> fonts;
    std::unique_ptr<platform::SdlRenderer> renderer;
    std::unique_ptr<Engine> engine;
    std::vector<SpriteRenderer*> sprites;
    std::vector<Image*> images;
    std::vector<Text*> texts;
    Texture2DPtr white;
    bool ok = false;

    Frame() {
        std::string error;
        if (!sdl.Init(true, error) || !video.Open(true, kWidth, kHeight, error)) return;
        textures = std::make_unique<platform::SdlTextureCache>(video.Renderer());
        art = std::make_unique<platform::SdlArtCache>(video.Renderer());
        fonts = std::make_unique<platform::SdlFonts>(video.Renderer());
        renderer = std::make_unique<platform::SdlRenderer>(video, *textures, *art, *fonts);
        renderer->drawEveryFrame = false;
        engine = std::make_unique<Engine>();
        Screen::SetSize(kWidth, kHeight);
        Text::SetMeasurer(fonts.get());
        engine->SetRenderer(renderer.get());
        engine->RegisterScene("bench", [this](Scene& s) { Build(s); });
        ok = engine->LoadSceneNow("bench");
        renderer->DrawFrame();
    }

    void Build(Scene& s) {
        GameObject* cam = s.CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = 5;
        platform::SdlAssetLoader loader;
        auto sprite = [&](const std::string& file, Vector3 at, float scale, float turn, int order) {
            GameObject* go = GameObject::Create(file);
            go->transform()->SetPosition(at);
            go->transform()->SetLocalScale({scale, scale, 1});
            go->transform()->SetEulerZ(turn);
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->sprite = Sprite::Create(loader.LoadTexture(ArtFile(file), {}));
            sr->sortingOrder = order;
            return sr;
        };
        sprite("bg/bg_main_menu.svg", {0, 0, 0}, 1.f, 0, -100);
        const char* girl[] = {"girl_hair_back", "girl_body",      "girl_shoes",  "girl_outfit",
                              "girl_face",      "girl_eyes",      "girl_lashes", "girl_brows",
                              "girl_lips",      "girl_hair_front"};
        int order = 0;
        for (const char* layer : girl)
            sprites.push_back(
                sprite(std::string("girl/") + layer + ".svg", {-3, -0.5f, 0}, 0.9f, 0, order++));
        const char* decor[] = {"decor/flower.svg", "decor/heart.svg", "decor/sparkle.svg",
                               "decor/butterfly_open.svg", "decor/butterfly_folded.svg"};
        for (int i = 0; i < 10; ++i)
            sprites.push_back(sprite(decor[i % 5], {-7.f + 1.6f * float(i), 3.5f - 0.4f * float(i % 3), 0},
                                     0.6f, i % 3 == 0 ? 15.f * float(i) : 0.f, 20 + i));

        GameObject* canvasObject = s.CreateGameObject("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<Canvas>();
        const char* kit[] = {"ui/btn_play.svg",    "ui/btn_settings.svg", "ui/btn_home.svg",
                             "ui/btn_sound.svg",   "ui/btn_music.svg",    "ui/btn_rateus.svg",
                             "ui/star_lit.svg",    "ui/star_unlit.svg",   "ui/plate_mint.svg",
                             "ui/plate_coral.svg", "ui/badge_lock.svg",   "ui/btn_next.svg",
                             "ui/switch_knob.svg", "ui/btn_close.svg",    "ui/btn_tick.svg"};
        for (int i = 0; i < 30; ++i) {
            GameObject* go = GameObject::Create("image", canvasObject->transform());
            go->AddComponent<RectTransform>()->Set(
                {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                {200.f + float(i % 6) * 130.f, 380.f - float(i / 6) * 150.f}, {120, 120});
            Image* img = go->AddComponent<Image>();
            img->sprite = Sprite::Create(loader.LoadTexture(ArtFile(kit[i % 15]), {}));
            images.push_back(img);
        }
        for (int i = 0; i < 10; ++i) {
            GameObject* go = GameObject::Create("text", canvasObject->transform());
            go->AddComponent<RectTransform>()->Set(
                {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                {-500.f + float(i % 2) * 700.f, 420.f - float(i / 2) * 90.f}, {640, 80});
            Text* t = go->AddComponent<Text>();
            t->text = "Petal Salon line " + std::to_string(i);
            t->fontSize = 44;
            t->color = Color(0.35f, 0.15f, 0.3f, 1);
            texts.push_back(t);
        }
        white = std::make_shared<Texture2D>(1, 1);
        white->SetPixel32(0, 0, PackRGBA(255, 255, 255, 255));
        white->Apply();
    }

    // The GUI overlay: a small banner, and the fader when `fade` is above 0.
    void Overlay(float fade) {
        GUI::BeginFrame();
        GUI::SetColor(Color(1, 0.9f, 0.95f, 0.85f));
        GUI::SetDepth(0);
        GUI::DrawTexture({760, 0, 400, 60}, white);
        if (fade > 0) {
            GUI::SetColor(Color(0, 0, 0, fade));
            GUI::SetDepth(-1000);
            GUI::DrawTexture({0, 0, float(kWidth), float(kHeight)}, white);
        }
    }

    void Report(benchmark::State& state) {
        state.counters["commands"] = double(renderer->CommandsDrawn());
        state.counters["pixelsPainted"] = double(renderer->PixelsPainted());
    }
};

Frame& Shared() {
    static Frame frame;
    return frame;
}

bool Ready(benchmark::State& state) {
    if (Shared().ok) return true;
    state.SkipWithError("no headless renderer");
    return false;
}

void BM_UnchangedFrame(benchmark::State& state) {
    if (!Ready(state)) return;
    Frame& f = Shared();
    f.Overlay(0);
    f.renderer->DrawFrame();
    for (auto _ : state)
        f.renderer->DrawFrame();
    f.Report(state);
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMillisecond);

// Five sprites move, one turns, one text changes and one image fades a little, as in an
// animated menu.
void BM_AnimatedFrame(benchmark::State& state) {
    if (!Ready(state)) return;
    Frame& f = Shared();
    f.Overlay(0);
    int i = 0;
    for (auto _ : state) {
        ++i;
        for (int k = 0; k < 5; ++k)
            f.sprites[std::size_t(10 + k)]->transform()->SetPosition(
                {-7.f + 1.6f * float(k), 3.f + 0.3f * float((i + k) % 8) / 8.f, 0});
        f.sprites[15]->transform()->SetEulerZ(float(i % 360));
        f.texts[0]->text = "Score " + std::to_string(i % 100);
        f.images[3]->color = Color(1, 1, 1, 0.5f + 0.5f * float(i % 10) / 10.f);
        f.renderer->DrawFrame();
    }
    f.Report(state);
}
BENCHMARK(BM_AnimatedFrame)->Unit(benchmark::kMillisecond);

// The fader's alpha moves every frame while the scene under it keeps still. The argument is
// how many helper threads paint besides the caller (1: a phone with two cores; run the program
// with taskset -c 0,1 for that case whole).
void BM_FadeFrame(benchmark::State& state) {
    if (!Ready(state)) return;
    Frame& f = Shared();
    platform::SdlPaintPool::Shared().Limit(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        f.Overlay(0.05f + 0.9f * float(++i % 64) / 64.f);
        f.renderer->DrawFrame();
    }
    f.Report(state);
    platform::SdlPaintPool::Shared().Limit(3);
}
BENCHMARK(BM_FadeFrame)->Arg(0)->Arg(1)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

// Everything painted as if the target held nothing (the first frame of a scene), by the caller
// alone and with helpers.
void BM_WholeFrame(benchmark::State& state) {
    if (!Ready(state)) return;
    Frame& f = Shared();
    platform::SdlPaintPool::Shared().Limit(int(state.range(0)));
    f.Overlay(0);
    for (auto _ : state) {
        f.renderer->ForgetFrame();
        f.renderer->DrawFrame();
    }
    f.Report(state);
    platform::SdlPaintPool::Shared().Limit(3);
}
BENCHMARK(BM_WholeFrame)->Arg(0)->Arg(1)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

// The camera zooms in on the girl and out again over 30 frames each way, as the dress-up does
// when a category opens: every drawing scales, so the whole screen is painted from scaled
// pictures each frame (those at hand, while the worker makes the steps). The argument is how
// many helper threads paint besides the caller: 1 is the two-core case.
void BM_ZoomFrame(benchmark::State& state) {
    if (!Ready(state)) return;
    Frame& f = Shared();
    platform::SdlPaintPool::Shared().Limit(int(state.range(0)));
    f.Overlay(0);
    Camera* cam = Camera::main();
    int i = 0;
    for (auto _ : state) {
        const float t = float(i++ % 60) / 30.f, along = t < 1 ? t : 2 - t;
        cam->orthographicSize = 5.f - 2.4f * along;
        cam->transform()->SetPosition({-3.f * along, 1.5f * along, -10});
        f.renderer->DrawFrame();
    }
    cam->orthographicSize = 5;
    cam->transform()->SetPosition({0, 0, -10});
    f.Report(state);
    platform::SdlPaintPool::Shared().Limit(3);
}
BENCHMARK(BM_ZoomFrame)->Arg(0)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

// The thirty images pop in together, each scaling from a tenth of its size to its own over
// 20 frames, as the dress-up's list of garments does when a category opens: every frame
// paints each of them scaled again. The argument is how many helper threads paint besides
// the caller: 1 is the two-core case.
void BM_PopInFrame(benchmark::State& state) {
    if (!Ready(state)) return;
    Frame& f = Shared();
    platform::SdlPaintPool::Shared().Limit(int(state.range(0)));
    f.Overlay(0);
    int i = 0;
    for (auto _ : state) {
        const float scale = 0.1f + 0.9f * float(i++ % 20) / 19.f;
        for (Image* img : f.images)
            img->transform()->SetLocalScale({scale, scale, 1});
        f.renderer->DrawFrame();
    }
    for (Image* img : f.images)
        img->transform()->SetLocalScale({1, 1, 1});
    f.Report(state);
    platform::SdlPaintPool::Shared().Limit(3);
}
BENCHMARK(BM_PopInFrame)->Arg(0)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

// The same whole frame through SDL's software renderer calls instead of our pixel loops.
void BM_WholeFrameSdlBlitters(benchmark::State& state) {
    if (!Ready(state)) return;
    Frame& f = Shared();
    f.Overlay(0);
    f.renderer->DrawFrame();
    SDL_Renderer* r = f.video.Renderer();
    platform::SdlRendererPainter painter(r);
    for (auto _ : state) {
        painter.Paint(f.renderer->LastFrame(), {0, 0, kWidth, kHeight});
        SDL_RenderFlush(r);
    }
    f.renderer->ForgetFrame();
    f.Report(state);
}
BENCHMARK(BM_WholeFrameSdlBlitters)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
