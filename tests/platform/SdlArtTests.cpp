#include <doctest/doctest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/sdl/art/SdlSvgRaster.h"
#include "platform/sdl/art/SdlSvgSizer.h"
#include "platform/sdl/device/SdlAssetLoader.h"
#include "platform/sdl/jobs/SdlInlineWork.h"
#include "tests/platform/RendererFixture.h"

using namespace engine;
using platform::SdlArtCache;
using platform::SdlAssetLoader;
using rendertest::RendererFixture;

namespace {
std::string WriteArt(const std::string& name, const std::string& text) {
    std::string dir = std::string(PETAL_TEST_BIN_DIR) + "/platform-art";
    std::filesystem::create_directories(dir);
    std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}
// Mostly one colour, with a darker corner so it is not a plain fill.
const char* kTwoTone =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\" viewBox=\"0 0 100 50\">"
    "<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\" fill=\"#ffdcc7\"/>"
    "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#802010\"/></svg>";
const char* kSquare =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\" viewBox=\"0 0 100 50\">"
    "<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\" fill=\"#ffdcc7\"/></svg>";
} // namespace

TEST_CASE("an SVG's logical size comes from its root element; unusable text is refused with a reason") {
    struct Case {
        const char* text;
        int w, h;
        const char* reason; // empty: accepted
    };
    const Case cases[] = {
        {"<svg width=\"600\" height=\"1000\" viewBox=\"0 0 600 1000\"></svg>", 600, 1000, ""},
        {"<?xml version=\"1.0\"?>\n<svg\n width=\"200px\"\n height=\"150px\"></svg>", 200, 150, ""},
        {"<svg viewBox=\"100 36 400 300\"></svg>", 400, 300, ""},
        {"<svg width=\"50%\" height=\"50%\" viewBox=\"0 0 80 60\"></svg>", 80, 60, ""},
        {"<html></html>", 0, 0, "no <svg> element"},
        {"<svg width=\"10\" height=\"10\"><rect/>", 0, 0, "never closed"},
        {"<svg></svg>", 0, 0, "no width and height or viewBox"},
        {"<svg width=\"-4\" height=\"x\" viewBox=\"0 0 0 0\"></svg>", 0, 0, "no width and height or viewBox"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.text);
        int w = 0, h = 0;
        std::string reason;
        bool ok = SdlAssetLoader::SvgSize(c.text, w, h, reason);
        CHECK(ok == (c.reason[0] == 0));
        if (ok) {
            CHECK(w == c.w);
            CHECK(h == c.h);
        } else {
            CHECK(reason.find(c.reason) != std::string::npos);
        }
    }
}

TEST_CASE(
    "SVG art is rasterised at the size it shows, in steps while that size moves, and exactly once it rests") {
    RendererFixture f;
    std::string path = WriteArt("twotone.svg", kTwoTone);
    SdlAssetLoader loader;
    auto plain = loader.LoadTexture(path, {});
    auto blue = loader.LoadTexture(path, {{"#ffdcc7", "#3366cc"}});
    CHECK_FALSE(plain->isReadable());
    CHECK(plain->Width() == 100);
    CHECK(plain->Height() == 50);

    GameObject* go = GameObject::Create("art");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(blue);
    go->transform()->SetLocalScale({4, 4, 1}); // 4x2 units: 72x36 px around the centre
    auto shown = [&]() -> const platform::SdlDrawCommand& {
        REQUIRE(f.renderer->LastFrame().Commands().size() == 2); // the clear, then the drawing
        return f.renderer->LastFrame().Commands()[1];
    };
    CHECK(f.PixelAfterDraw(160, 90) == 0x3366cc);
    CHECK(f.Pixel(124, 90) == 0x3366cc);
    CHECK(f.Pixel(123, 90) == 0x000000);
    CHECK(f.Pixel(195, 72) == 0x3366cc);
    CHECK(f.Pixel(196, 90) == 0x000000);
    CHECK(f.art->Rasterisations() == 1);
    // Copied pixel for pixel and, being opaque, without blending.
    CHECK(shown().SameSizeCopy());
    CHECK(shown().dst.w == 72);
    CHECK(shown().dst.h == 36);
    CHECK_FALSE(shown().blend);
    f.renderer->DrawFrame();
    CHECK(f.art->Rasterisations() == 1);

    // Growing a little: the size at hand serves, scaled, and nothing is made for it.
    go->transform()->SetLocalScale({4.1f, 4.1f, 1});
    f.renderer->DrawFrame();
    CHECK(f.art->Rasterisations() == 1);
    CHECK(f.art->Pending() == 0);
    CHECK_FALSE(shown().SameSizeCopy());
    CHECK(shown().image->Width() == 72);
    // Growing far: a quarter-octave step is made on the worker while the size at hand serves;
    // then the step serves the sizes within it.
    go->transform()->SetLocalScale({7, 7, 1}); // 126 px
    f.renderer->DrawFrame();
    CHECK(f.art->Rasterisations() == 1);
    CHECK(f.art->Pending() == 1);
    f.art->FinishPending();
    CHECK(f.art->Rasterisations() == 2);
    go->transform()->SetLocalScale({7.2f, 7.2f, 1});
    f.renderer->DrawFrame();
    CHECK(f.art->Rasterisations() == 2);
    CHECK(shown().image->Width() > 130); // the step, a little larger than shown
    // At rest long enough: the exact size again, made on the worker while the step still
    // serves (a headless run waits for the workers between frames, as here).
    for (std::uint64_t i = 0; i <= SdlArtCache::SettleFrames(130, 65); ++i) {
        f.renderer->DrawFrame();
        f.art->FinishPending();
    }
    f.renderer->DrawFrame();
    CHECK(f.art->Rasterisations() == 3);
    CHECK(shown().SameSizeCopy());
    CHECK(shown().dst.w == 130);
    go->transform()->SetLocalScale({4.2f, 4.2f, 1}); // 76 px, to rest there
    for (std::uint64_t i = 0; i <= SdlArtCache::SettleFrames(76, 38) + 1; ++i) {
        f.renderer->DrawFrame();
        f.art->FinishPending();
    }
    CHECK(f.art->Rasterisations() == 4);

    // Another drawing in its place, the same size: the old one stays while the worker makes it
    // (a kept picture would wait for it).
    sr->sprite = Sprite::Create(plain);
    CHECK(f.PixelAfterDraw(160, 90) == 0x3366cc);
    CHECK(f.art->Rasterisations() == 4);
    f.art->FinishPending();
    CHECK(f.PixelAfterDraw(160, 90) == 0xffdcc7);
    CHECK(f.art->Rasterisations() == 5);
    // A drawing of one colour throughout is a plain fill.
    sr->sprite = Sprite::Create(loader.LoadTexture(WriteArt("square.svg", kSquare), {}));
    f.Draw();
    f.art->FinishPending();
    CHECK(f.PixelAfterDraw(160, 90) == 0xffdcc7);
    CHECK(shown().kind == platform::SdlDrawCommand::Kind::Fill);

    CHECK(SdlArtCache::QuantiseScale(1) == doctest::Approx(1));
    CHECK(SdlArtCache::QuantiseScale(0.7f) == doctest::Approx(0.7071f).epsilon(0.001));
    CHECK(SdlArtCache::QuantiseScale(1.01f) == doctest::Approx(1.1892f).epsilon(0.001));
}

TEST_CASE("a sprite made in the place of a destroyed one is drawn as any new one, wherever it lies") {
    // The allocator hands a new object the address of one just freed, or not, depending on
    // what other threads allocated meanwhile: a size history kept by address made headless
    // screenshots differ from run to run.
    SdlAssetLoader loader;
    auto texture = loader.LoadTexture(WriteArt("twotone.svg", kTwoTone), {});
    // The widths the new sprite is drawn from over its first frames, after an old one whose
    // size moved was destroyed, or only hidden (so the new one cannot get its address).
    auto drawn = [&](bool destroyOld) {
        RendererFixture f;
        auto place = [&](float scale) {
            GameObject* go = GameObject::Create("art");
            go->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(texture);
            go->transform()->SetLocalScale({scale, scale, 1});
            return go;
        };
        GameObject* old = place(4);
        f.renderer->DrawFrame();
        old->transform()->SetLocalScale({7, 7, 1});
        f.renderer->DrawFrame();
        f.art->FinishPending();
        if (destroyOld)
            Destroy(old);
        else
            old->SetActive(false);
        f.e.Frame(1.f / 60);
        place(1.1f); // 20 px: had it the old one's history, it would be drawn from a 21 px step
        std::vector<int> widths;
        for (int i = 0; i < 4; ++i) {
            f.renderer->DrawFrame();
            f.art->FinishPending();
            const auto& commands = f.renderer->LastFrame().Commands();
            REQUIRE(commands.size() == 2);
            widths.push_back(commands[1].image->FullWidth());
        }
        return widths;
    };
    const std::vector<int> widths = drawn(false);
    CHECK(widths.back() == 20);
    CHECK(drawn(true) == widths);
}

TEST_CASE("art that has not been drawn lately gives way when the cache is over its memory budget") {
    RendererFixture f;
    SdlAssetLoader loader;
    std::string path = WriteArt("square.svg", kSquare);
    GameObject* go = GameObject::Create("art");
    auto* sr = go->AddComponent<SpriteRenderer>();
    go->transform()->SetLocalScale({4, 4, 1});
    f.art->SetMemoryLimit(72 * 36 * 4 * 2); // room for two pictures of this size
    const char* colours[] = {"#111111", "#222222", "#333333", "#444444"};
    for (const char* c : colours) {
        sr->sprite = Sprite::Create(loader.LoadTexture(path, {{"#ffdcc7", c}}));
        f.renderer->DrawFrame();
        f.art->FinishPending();
    }
    CHECK(f.art->Rasterisations() == 4);
    // What the last two frames drew stays; a frame later the budget holds again.
    CHECK(f.PixelAfterDraw(160, 90) == 0x444444);
    CHECK(f.art->Size() == 2);
    CHECK(f.art->Bytes() <= std::size_t(72 * 36 * 4 * 2));
}

TEST_CASE("an SVG root is resized so the rasteriser stretches the drawing to exactly the size asked for") {
    struct Case {
        const char* svg;
        bool ok;
        const char* expect; // the new root tag
    };
    const Case cases[] = {
        {"<svg xmlns='http://www.w3.org/2000/svg' width=\"100\" height=\"50\" viewBox=\"0 0 200 "
         "100\"><g/></svg>",
         true,
         "<svg xmlns='http://www.w3.org/2000/svg' viewBox=\"0 0 200 100\" width=\"60\" height=\"90\" "
         "preserveAspectRatio=\"none\">"},
        {"<svg width=\"100px\" height=\"50px\" preserveAspectRatio=\"xMidYMid\"><g/></svg>", true,
         "<svg viewBox=\"0 0 100 50\" width=\"60\" height=\"90\" preserveAspectRatio=\"none\">"},
        {"<svg viewBox=\"0,0,10,20\"/>", true,
         "<svg viewBox=\"0,0,10,20\" width=\"60\" height=\"90\" preserveAspectRatio=\"none\"/>"},
        // A viewBox of another shape than the size would be drawn differently by a stretch.
        {"<svg width=\"100\" height=\"50\" viewBox=\"0 0 100 100\"></svg>", false, ""},
        {"<svg width=\"100\" height=\"50></svg>", false, ""},
        {"<html></html>", false, ""},
    };
    for (const Case& c : cases) {
        CAPTURE(c.svg);
        std::string out;
        CHECK(platform::SdlSvgSizer::Stretch(c.svg, 60, 90, out) == c.ok);
        if (c.ok) CHECK(out.substr(0, out.find('>') + 1) == c.expect);
    }
    // And the rasteriser then fills exactly that size, stretched.
    const std::string halves = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\">"
                               "<rect width=\"50\" height=\"50\" fill=\"#ff0000\"/>"
                               "<rect x=\"50\" width=\"50\" height=\"50\" fill=\"#0000ff\"/></svg>";
    std::string error;
    SDL_Surface* s = platform::SdlSvgRaster::Rasterise(halves, {}, 61, 90, error);
    REQUIRE(s);
    CHECK(s->w == 61);
    CHECK(s->h == 90);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    auto at = [&](int x, int y) {
        return static_cast<const std::uint32_t*>(
            argb->pixels)[std::size_t(y) * std::size_t(argb->pitch / 4) + std::size_t(x)];
    };
    CHECK(at(5, 80) == 0xffff0000u);
    CHECK(at(28, 45) == 0xffff0000u);
    CHECK(at(33, 45) == 0xff0000ffu);
    CHECK(at(60, 0) == 0xff0000ffu);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
}

TEST_CASE("a missing or broken drawing logs one error naming the file and gives an invalid texture") {
    RendererFixture f;
    SdlAssetLoader loader;
    LogCapture log;
    std::string broken = WriteArt("broken.svg", "<svg width=\"10\" height=\"10\"><rect fill=\"#ff0000\"");
    std::string missing = std::string(PETAL_TEST_BIN_DIR) + "/platform-art/nothing-here.svg";
    CHECK_FALSE(loader.LoadTexture(broken, {})->isValid());
    CHECK_FALSE(loader.LoadTexture(missing, {})->isValid());
    CHECK(log.Contains(LogLevel::Error, "art file " + broken + " is not a usable SVG drawing"));
    CHECK(log.Contains(LogLevel::Error, "art file " + missing + " is missing"));
    // The rasteriser path: a file that goes away after loading is logged once, not per frame.
    std::string gone = WriteArt("gone.svg", kSquare);
    auto t = loader.LoadTexture(gone, {});
    std::filesystem::remove(gone);
    GameObject::Create("gone")->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(t);
    for (int i = 0; i < 3; ++i)
        CHECK(f.PixelAfterDraw(160, 90) == 0x000000);
    CHECK(log.Count("art file " + gone + " is missing") == 1);
}

TEST_CASE(
    "art of hidden sprites and pop-ups is started at scene load; a pop-in and a pulse need no new raster") {
    RendererFixture f;
    SdlAssetLoader loader;
    auto art = loader.LoadTexture(WriteArt("twotone.svg", kTwoTone), {});
    // A sprite switched on later (a blink).
    GameObject* blink = GameObject::Create("blink");
    auto* sr = blink->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(art);
    blink->transform()->SetLocalScale({2, 2, 1});
    sr->SetEnabled(false);
    // A sprite that fades in later from alpha 0, the same art at another size.
    GameObject* glow = GameObject::Create("glow");
    auto* faded = glow->AddComponent<SpriteRenderer>();
    faded->sprite = Sprite::Create(art);
    faded->color.a = 0;
    glow->transform()->SetLocalScale({3, 3, 1});
    // A pop-up panel, hidden and scaled to nothing until it pops in: 600x300 canvas units.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    panel->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 300});
    panel->AddComponent<Image>()->sprite = Sprite::Create(art);
    panel->transform()->SetLocalScale({0, 0, 1});
    panel->SetActive(false);

    f.Draw(); // the scene's first frame: all of it goes to the worker
    CHECK(f.art->Rasterisations() == 0);
    CHECK(f.art->Pending() >= 3); // the two sprite sizes and the panel's rest size at least
    f.art->FinishPending();
    CHECK(f.art->Pending() == 0);
    const auto prepared = f.art->Rasterisations();
    sr->SetEnabled(true);
    faded->color.a = 0.5f;
    f.Draw();
    CHECK(f.art->Rasterisations() == prepared);

    panel->SetActive(true);
    for (int i = 1; i <= 20; ++i) {
        const float s = float(i) / 20;
        panel->transform()->SetLocalScale({s, s, 1});
        f.Draw();
        // Small, it is drawn from halvings of the rest picture.
        if (i == 3) CHECK(f.renderer->LastFrame().Commands().back().image->Width() == 25);
    }
    CHECK(f.art->Rasterisations() == prepared);
    // At rest it is the prepared picture, copied pixel for pixel: 100x50 px.
    const platform::SdlDrawCommand* shown = nullptr;
    for (const auto& c : f.renderer->LastFrame().Commands())
        if (c.image && c.image->Width() == 100) shown = &c;
    REQUIRE(shown);
    CHECK(shown->SameSizeCopy());
    CHECK(f.Pixel(161, 90) == 0xffdcc7);
    // A pulse around the rest size draws from the same picture.
    for (int i = 0; i < 8; ++i) {
        const float s = 1.f + 0.01f * float(i);
        panel->transform()->SetLocalScale({s, s, 1});
        f.Draw();
    }
    CHECK(f.art->Rasterisations() == prepared);
}

TEST_CASE("a drawing turning up in the middle of play is drawn from a near size until its own is made") {
    RendererFixture f;
    SdlAssetLoader loader;
    auto art = loader.LoadTexture(WriteArt("twotone.svg", kTwoTone), {});
    GameObject* first = GameObject::Create("first");
    first->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(art);
    first->transform()->SetLocalScale({2, 2, 1}); // 36x18 px
    first->transform()->SetPosition({-4, 0, 0});
    f.Draw(); // the scene's first frame: made at once
    f.Draw();
    const auto made = f.art->Rasterisations();
    // A clone at a third more, created now.
    GameObject* clone = GameObject::Create("clone");
    clone->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(art);
    clone->transform()->SetLocalScale({2.7f, 2.7f, 1}); // 49x24 px
    clone->transform()->SetPosition({3, 0, 0});
    f.Draw();
    CHECK(f.art->Rasterisations() == made);
    auto cloneCommand = [&]() -> const platform::SdlDrawCommand& {
        const auto& cmds = f.renderer->LastFrame().Commands();
        REQUIRE(cmds.size() == 3);
        return cmds[2];
    };
    CHECK_FALSE(cloneCommand().SameSizeCopy());
    CHECK(cloneCommand().image->Width() == 36);
    CHECK(f.Pixel(214, 90) == 0xffdcc7);
    for (std::uint64_t i = 0; i <= SdlArtCache::SettleFrames(49, 24); ++i) {
        f.Draw();
        f.art->FinishPending();
    }
    f.Draw();
    CHECK(f.art->Rasterisations() == made + 1);
    CHECK(cloneCommand().SameSizeCopy());
    CHECK(cloneCommand().image->Width() == 49);
}

TEST_CASE("a drawing switched on where the same one in other colours was keeps that up until it is made") {
    RendererFixture f;
    SdlAssetLoader loader;
    const std::string path = WriteArt("twotone.svg", kTwoTone);
    auto room = [&](const char* name, ColourSubstitution colours, bool on) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(loader.LoadTexture(path, colours));
        go->transform()->SetLocalScale({20, 20, 1}); // 360x180 px, larger than the screen
        go->SetActive(on);
        return go;
    };
    GameObject* plain = room("plain", {}, true);
    GameObject* blue = room("blue", {{"#ffdcc7", "#3366cc"}}, false);
    GameObject* other = room("other", {{"#ffdcc7", "#22aa44"}}, false);
    f.Draw();
    f.Draw();
    const auto made = f.art->Rasterisations();
    // The rooms change: the frame shows the plain one while the blue one is made.
    plain->SetActive(false);
    blue->SetActive(true);
    CHECK(f.PixelAfterDraw(160, 90) == 0xffdcc7);
    CHECK(f.art->Rasterisations() == made);
    CHECK(f.art->Pending() == 1);
    // A later frame shows the plain one while the blue one is still being made, the blue one
    // once a worker has finished it (which may be by now): never a gap.
    const std::uint32_t meanwhile = f.PixelAfterDraw(160, 90);
    CHECK((meanwhile == 0xffdcc7 || meanwhile == 0x3366cc));
    f.art->FinishPending();
    CHECK(f.PixelAfterDraw(160, 90) == 0x3366cc);
    CHECK(f.art->Rasterisations() == made + 1);
    // A kept picture (a screenshot) waits for the real one.
    blue->SetActive(false);
    other->SetActive(true);
    f.renderer->DrawFrame(true);
    REQUIRE(f.video.ReadPixels(f.frame, f.frameWidth, f.frameHeight));
    CHECK(f.Pixel(160, 90) == 0x22aa44);
}

TEST_CASE("how much a full-screen fade hides is the combined alpha of its opaque full-screen commands") {
    auto black = std::make_shared<Texture2D>(1, 1);
    black->SetPixel32(0, 0, PackRGBA(0, 0, 0, 255));
    auto clear = std::make_shared<Texture2D>(1, 1);
    clear->SetPixel32(0, 0, PackRGBA(0, 0, 0, 100));
    auto cmd = [](Rect r, Texture2DPtr t, float a) {
        return GUI::DrawCommand{r, std::move(t), {0, 0, 0, a}, 0, 0};
    };
    const Rect full{0, 0, 320, 180}, part{0, 0, 319, 180};
    struct Case {
        std::vector<GUI::DrawCommand> commands;
        float cover;
    };
    const Case cases[] = {
        {{}, 0},
        {{cmd(full, black, 0.9f)}, 0.9f},
        {{cmd(part, black, 1)}, 0},   // a corner shows
        {{cmd(full, clear, 1)}, 0},   // see-through picture
        {{cmd(full, nullptr, 1)}, 0}, // nothing to draw
        {{cmd(full, black, 0.5f), cmd(full, black, 0.5f)}, 0.75f},
        {{cmd({-10, -10, 400, 300}, black, 2)}, 1}, // alpha beyond 1 is clamped
    };
    for (const Case& c : cases)
        CHECK(platform::SdlRenderer::Cover(c.commands, 320, 180) == doctest::Approx(c.cover));
}

TEST_CASE("a scene's art is made on the worker while a fade hides it, and in full for a kept picture") {
    RendererFixture f;
    SdlAssetLoader loader;
    GameObject* go = GameObject::Create("art");
    go->AddComponent<SpriteRenderer>()->sprite =
        Sprite::Create(loader.LoadTexture(WriteArt("twotone.svg", kTwoTone), {{"#ffdcc7", "#3366cc"}}));
    go->transform()->SetLocalScale({4, 4, 1});
    auto fade = [&](float alpha) { f.FadeOver(alpha); };
    auto drawn = [&] { return f.renderer->LastFrame().Commands().size(); };

    // Under a nearly opaque fade the first frame leaves the drawing out and waits for nothing.
    fade(0.95f);
    f.renderer->DrawFrame();
    CHECK(f.art->Pending() == 1);
    CHECK(drawn() == 2); // the clear and the fade
    // Once it is made it is taken in and drawn; nothing is rasterised on the main thread.
    f.art->FinishPending();
    CHECK(f.art->Pending() == 0);
    const auto made = f.art->Rasterisations();
    fade(0.9f);
    f.renderer->DrawFrame();
    CHECK(drawn() == 3);
    CHECK(f.art->Rasterisations() == made);

    // A new scene seen through a light fade waits for its art.
    REQUIRE(f.e.LoadSceneNow("r"));
    GameObject* again = GameObject::Create("again");
    again->AddComponent<SpriteRenderer>()->sprite =
        Sprite::Create(loader.LoadTexture(WriteArt("square.svg", kSquare), {{"#ffdcc7", "#22aa44"}}));
    again->transform()->SetLocalScale({4, 4, 1});
    fade(0.5f);
    CHECK(f.PixelAfterDraw(160, 90) == 0x115522);
    CHECK(f.art->Pending() == 0);

    // A kept picture (a screenshot) is complete even under the fade.
    REQUIRE(f.e.LoadSceneNow("r"));
    GameObject* third = GameObject::Create("third");
    third->AddComponent<SpriteRenderer>()->sprite =
        Sprite::Create(loader.LoadTexture(WriteArt("square.svg", kSquare), {{"#ffdcc7", "#ffffff"}}));
    third->transform()->SetLocalScale({4, 4, 1});
    fade(0.9f);
    f.renderer->DrawFrame(true);
    CHECK(drawn() == 3);
    GUI::BeginFrame();
}

// Without threads the frame makes this one drawing itself, a band at a time, and never waits.
TEST_CASE("a scene that came in under a fade stays under its cover while its art is made, then comes out" *
          doctest::skip(!platform::SdlInlineWork::kThreads)) {
    RendererFixture f;
    Camera::main()->backgroundColor = Color::white();
    // Many shapes, so the worker is still making it a frame later.
    std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\" viewBox=\"0 0 100 50\">";
    for (int i = 0; i < 20000; ++i)
        svg += "<circle cx=\"" + std::to_string(i % 100) + "\" cy=\"" + std::to_string(i / 100 % 50) +
               "\" r=\"3\" fill=\"#3366cc\"/>";
    GameObject* go = GameObject::Create("art");
    go->AddComponent<SpriteRenderer>()->sprite =
        Sprite::Create(SdlAssetLoader().LoadTexture(WriteArt("busy.svg", svg + "</svg>"), {}));
    go->transform()->SetLocalScale({4, 4, 1});
    auto frame = [&](float fade) {
        f.FadeOver(fade);
        f.Draw();
        return f.Pixel(10, 10) >> 16; // red of the background in a corner
    };
    CHECK(frame(1) == 0);
    REQUIRE(f.art->Pending() == 1);
    // The fade has lifted while the drawing is still being made: the frame does not wait for
    // it, and the scene stays under the fade's cover.
    CHECK(frame(0) == 0x33);
    CHECK(f.art->Pending() == 1);
    CHECK(f.renderer->LastFrame().Commands().size() == 2); // the background and the cover
    // Made: drawn, and the cover comes off over a quarter of a second.
    f.art->FinishPending();
    const std::uint32_t first = frame(0);
    CHECK(first > 0x33);
    CHECK(first < 0xff);
    CHECK(f.Pixel(160, 90) != f.Pixel(10, 10)); // the drawing is there
    for (int i = 0; i < 15; ++i)
        frame(0);
    CHECK(f.Pixel(10, 10) == 0xffffff);
    CHECK((f.Pixel(160, 90) >> 16) < 0x40); // the drawing's blue, uncovered
    CHECK((f.Pixel(160, 90) & 0xff) > 0xc0);
    GUI::BeginFrame();
}

TEST_CASE("under a fade new canvases are copied a few a frame; a changed one is copied at once") {
    RendererFixture f;
    f.FadeOver(0.96f);
    f.renderer->DrawFrame(); // the scene's start is over (and the fade's own picture copied)
    std::vector<Texture2DPtr> canvases;
    for (int i = 0; i < 6; ++i) {
        auto t = std::make_shared<Texture2D>(256, 512); // a quarter of the frame's copy budget
        t->SetPixel32(0, 0, PackRGBA(200, 40, 40, 255));
        t->Apply();
        canvases.push_back(t);
        GameObject* go = GameObject::Create("canvas" + std::to_string(i));
        go->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(t);
        go->transform()->SetPosition({float(i) - 3, 0, 0});
    }
    const auto before = f.textures->Uploads();
    f.FadeOver(0.95f);
    f.renderer->DrawFrame();
    CHECK(f.textures->Uploads() == before + 4);
    f.FadeOver(0.94f);
    f.renderer->DrawFrame();
    CHECK(f.textures->Uploads() == before + 6);
    // A canvas being painted is copied in the frame it changed, budget or not.
    for (const Texture2DPtr& t : canvases) {
        t->SetPixel32(1, 1, PackRGBA(40, 200, 40, 255));
        t->Apply();
    }
    f.FadeOver(0.93f);
    f.renderer->DrawFrame();
    CHECK(f.textures->Uploads() == before + 12);
    GUI::BeginFrame();
}
