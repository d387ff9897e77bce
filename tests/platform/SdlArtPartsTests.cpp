#include <doctest/doctest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/sdl/art/SdlRasterWorker.h"
#include "platform/sdl/device/SdlAssetLoader.h"
#include "tests/platform/RendererFixture.h"

using namespace engine;
using platform::SdlAssetLoader;
using rendertest::RendererFixture;

namespace {
std::string WriteArt(const std::string& name, const std::string& text) {
    std::string dir = std::string(PETAL_TEST_BIN_DIR) + "/platform-art-parts";
    std::filesystem::create_directories(dir);
    std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// A flower in the upper right of an otherwise empty 200x100 drawing, as a layer of the girl
// is mostly empty canvas; `corners` adds faint dots in its corners, so all of it holds
// something and it is rasterised whole.
std::string Flower(bool corners) {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                      "<circle cx=\"150\" cy=\"32\" r=\"18\" fill=\"#e0407a\"/>"
                      "<circle cx=\"150\" cy=\"32\" r=\"7\" fill=\"#ffd25e\"/>"
                      "<rect x=\"128\" y=\"48\" width=\"6\" height=\"20\" fill=\"#3f9e5a\"/>";
    if (corners)
        for (const char* at :
             {"x=\"0\" y=\"0\"", "x=\"198\" y=\"0\"", "x=\"0\" y=\"98\"", "x=\"198\" y=\"98\""})
            svg += std::string("<rect ") + at +
                   " width=\"2\" height=\"2\" fill=\"#000000\" fill-opacity=\"0.06\"/>";
    return svg + "</svg>";
}

// A detailed background of 320x180, the screen's size at scale 1: stripes of two colours.
std::string Room() {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"180\">"
                      "<rect width=\"320\" height=\"180\" fill=\"#ffe1ee\"/>";
    for (int x = 0; x < 320; x += 20)
        svg += "<rect x=\"" + std::to_string(x) + "\" width=\"10\" height=\"180\" fill=\"#d7b0e0\"/>";
    return svg + "</svg>";
}

SpriteRenderer* Place(const Texture2DPtr& t, Vector3 at, Vector3 scale, float turn = 0) {
    GameObject* go = GameObject::Create("art");
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale(scale);
    go->transform()->SetEulerZ(turn);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(t);
    return sr;
}

int ChannelDistance(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8)
        most = std::max(most, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
    return most;
}
} // namespace

TEST_CASE("a drawing is rasterised only where it holds anything, and lands where the whole one would") {
    SdlAssetLoader loader;
    const auto cropped = loader.LoadTexture(WriteArt("flower.svg", Flower(false)), {});
    const auto whole = loader.LoadTexture(WriteArt("flower_corners.svg", Flower(true)), {});
    struct Case {
        const char* what;
        Vector3 scale;
        float turn;
    };
    // At 100 art pixels a unit and 18 screen pixels a unit, scale 1 shows 200x100 as 36x18 px.
    const Case cases[] = {{"its own size", {3, 3, 1}, 0},
                          {"scaled", {3.7f, 3.7f, 1}, 0},
                          {"mirrored", {-3, 3, 1}, 0},
                          {"upside down", {3, -3, 1}, 0},
                          {"turned", {3, 3, 1}, 25}};
    for (const Case& c : cases) {
        CAPTURE(c.what);
        RendererFixture f;
        // Side by side, a whole number of pixels apart, each alone in its half of the screen.
        Place(cropped, {-4, 0, 0}, c.scale, c.turn);
        Place(whole, {4, 0, 0}, c.scale, c.turn);
        f.Draw();
        f.art->FinishPending();
        f.Draw();
        bool part = false;
        for (const auto& cmd : f.renderer->LastFrame().Commands())
            if (cmd.image && cmd.image->IsPart()) {
                part = true;
                CHECK(cmd.image->Width() * 2 < cmd.image->FullWidth());
            }
        CHECK(part);
        int drawn = 0, worst = 0;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 160; ++x) {
                const std::uint32_t a = f.Pixel(x, y), b = f.Pixel(x + 144, y);
                drawn += a != 0;
                // The faint corner dots of the whole one are not compared.
                if (b != 0 && ChannelDistance(b, 0) < 20) continue;
                worst = std::max(worst, ChannelDistance(a, b));
            }
        CHECK(drawn > 200);
        CHECK(worst <= 3);
    }
}

TEST_CASE("of a drawing larger than the screen only about what shows is made; a pan past it draws a whole "
          "one at hand while the new part is made") {
    RendererFixture f;
    SdlAssetLoader loader;
    // 3.2 units at scale 15 and 18 px a unit: 864 px across, on a screen of 320.
    auto* room = Place(loader.LoadTexture(WriteArt("room.svg", Room()), {}), {0, 0, 0}, {15, 15, 1});
    f.Draw(); // the scene's start
    f.art->FinishPending();
    f.Draw(); // asks for the whole one too, which a headless run waits for between frames
    f.art->FinishPending();
    const platform::SdlImage* shown = nullptr;
    for (const auto& cmd : f.renderer->LastFrame().Commands())
        if (cmd.image) shown = cmd.image;
    REQUIRE(shown);
    CHECK(shown->IsPart());
    CHECK(shown->FullWidth() == 864);
    CHECK(shown->Width() <= 320 + 2 * 64 + 64);
    CHECK(shown->Height() <= 180 + 2 * 64 + 64);
    // Far to the right: the part at hand does not show there; the whole fallback, the size of
    // the screen, serves, scaled, and the frame rasterises nothing.
    room->transform()->SetPosition({-18, 0, 0});
    const auto before = f.art->Rasterisations();
    f.Draw();
    CHECK(f.art->Rasterisations() == before);
    CHECK(f.art->Pending() > 0);
    shown = nullptr;
    for (const auto& cmd : f.renderer->LastFrame().Commands())
        if (cmd.image) shown = cmd.image;
    REQUIRE(shown);
    CHECK_FALSE(shown->IsPart());
    CHECK(f.Pixel(5, 90) != 0);
    // Once made, the new part is drawn.
    f.art->FinishPending();
    f.Draw();
    for (const auto& cmd : f.renderer->LastFrame().Commands())
        if (cmd.image) shown = cmd.image;
    CHECK(shown->IsPart());
    CHECK(shown->FullWidth() == 864);
}

TEST_CASE("what the last two frames drew stays, over the budget or not; then the budget holds again") {
    RendererFixture f;
    SdlAssetLoader loader;
    const std::string path = WriteArt("room.svg", Room());
    std::vector<SpriteRenderer*> shown;
    for (int i = 0; i < 3; ++i)
        shown.push_back(Place(loader.LoadTexture(path, {{"#ffe1ee", i == 0   ? "#111111"
                                                                    : i == 1 ? "#222222"
                                                                             : "#333333"}}),
                              {float(i) * 6 - 6, 0, 0}, {0.3f, 0.3f, 1}));
    f.art->SetMemoryLimit(1);
    f.Draw();
    f.art->FinishPending();
    const auto made = f.art->Rasterisations();
    for (int i = 0; i < 4; ++i)
        f.Draw();
    CHECK(f.art->Rasterisations() == made); // no picture is made twice, frame after frame
    CHECK(f.art->Size() >= 3);
    for (SpriteRenderer* sr : shown)
        sr->SetEnabled(false);
    for (int i = 0; i < 3; ++i)
        f.Draw();
    CHECK(f.art->Size() == 0);
}

TEST_CASE("at a scene change the art of the scene before stays, that of the one before it goes") {
    RendererFixture f;
    SdlAssetLoader loader;
    const std::string path = WriteArt("room.svg", Room());
    auto scene = [&](std::vector<const char*> colours) {
        REQUIRE(f.e.LoadSceneNow("r"));
        float x = -6;
        for (const char* c : colours)
            Place(loader.LoadTexture(path, {{"#ffe1ee", c}}), {x += 3, 0, 0}, {0.3f, 0.3f, 1});
        f.Draw();
        f.art->FinishPending();
        f.Draw();
    };
    scene({"#111111"});
    scene({"#222222"});
    CHECK(f.art->Size() == 2);
    const auto made = f.art->Rasterisations();
    // The second's art is drawn again; the first's went.
    scene({"#222222", "#333333"});
    CHECK(f.art->Rasterisations() == made + 1);
    CHECK(f.art->Size() == 2);
}

TEST_CASE(
    "an off-screen camera draws with the pictures at hand and leaves the screen's drawings as they are") {
    RendererFixture f;
    SdlAssetLoader loader;
    Place(loader.LoadTexture(WriteArt("flower.svg", Flower(false)), {}), {0, 0, 0}, {4, 4, 1});
    f.Draw();
    f.art->FinishPending();
    f.Draw();
    const auto made = f.art->Rasterisations();
    GameObject* go = GameObject::Create("photo camera");
    auto* cam = go->AddComponent<Camera>();
    cam->backgroundColor = Color(0.2f, 0.4f, 0.6f, 1);
    cam->targetTexture = std::make_shared<Texture2D>(160, 90); // half the screen's size
    REQUIRE(cam->Render());
    CHECK(f.art->Rasterisations() == made);
    // The flower at half the size, on the camera's background.
    int petals = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 160; ++x)
            petals += (cam->targetTexture->GetPixel32(x, y) & 0xffffff) == 0x7a40e0; // #e0407a
    CHECK(petals > 20);
    CHECK((cam->targetTexture->GetPixel32(5, 5) & 0xffffff) == 0x996633);
    go->SetActive(false);
    f.Draw();
    CHECK(f.art->Rasterisations() == made);
    CHECK(f.art->Pending() == 0);
}

TEST_CASE("guesses the frames never took give way beyond a few megabytes; one waited for is never lost") {
    platform::SdlRasterWorker worker(true, 2);
    const std::string svg = Room();
    const std::string path = WriteArt("room.svg", svg);
    // Twelve guesses of 4 MB each.
    for (int i = 0; i < 12; ++i)
        worker.Request({path, std::to_string(i), 1024 + i, 1024}, svg, {});
    const platform::SdlRasterWorker::Key last{path, "11", 1035, 1024};
    auto out = worker.Take(last);
    REQUIRE(out.image);
    CHECK(out.image->Width() == 1035);
    for (int i = 0; i < 11; ++i) {
        const platform::SdlRasterWorker::Key k{path, std::to_string(i), 1024 + i, 1024};
        while (worker.Has(k) && !worker.Done(k))
            std::this_thread::yield();
    }
    int kept = 0;
    for (int i = 0; i < 11; ++i)
        kept += worker.Has({path, std::to_string(i), 1024 + i, 1024});
    CHECK(kept <= 6);
}

TEST_CASE("a large drawing made a band of rows at a time has the pixels of the one made in one go") {
    // Curves and slants cross every band's edge; the dots in the corners keep it whole.
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"180\">"
                            "<rect width=\"320\" height=\"180\" fill=\"#ffe1ee\"/>"
                            "<circle cx=\"150\" cy=\"90\" r=\"70\" fill=\"#e0407a\" fill-opacity=\"0.7\"/>"
                            "<path d=\"M10 170 L300 12 L310 40 Z\" fill=\"#3f9e5a\"/>"
                            "<ellipse cx=\"250\" cy=\"120\" rx=\"50\" ry=\"35\" fill=\"#ffd25e\"/></svg>";
    const std::string path = WriteArt("banded.svg", svg);
    using Key = platform::SdlRasterWorker::Key;
    struct Case {
        const char* what;
        Key key;
        bool banded;
    };
    const Case cases[] = {
        {"whole", Key(path, "", 960, 540), true},
        {"a window of it", Key(path, "", 1280, 720, {128, 64, 768, 512}), true},
        {"small: in one go", Key(path, "", 320, 180), false},
    };
    auto argb = [](SDL_Surface* s) {
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        return c;
    };
    for (const Case& c : cases) {
        CAPTURE(c.what);
        platform::SdlRasterWorker::Bands bands(c.key, svg, {});
        CHECK(bands.Banded() == c.banded);
        if (!c.banded) continue;
        int steps = 1;
        while (!bands.Step())
            ++steps;
        CHECK(steps > 2);
        auto made = bands.Finish(false);
        auto once = platform::SdlRasterWorker::Rasterise(c.key, svg, {}, false);
        REQUIRE(made.surface);
        REQUIRE(once.surface);
        CHECK(made.part.x == once.part.x);
        CHECK(made.part.y == once.part.y);
        SDL_Surface* a = argb(made.surface);
        SDL_Surface* b = argb(once.surface);
        REQUIRE(a->w == b->w);
        REQUIRE(a->h == b->h);
        // A band out of place would differ in most of its pixels; shifted into its window, a slanted
        // edge's antialiasing comes out differently in some (as for any window of a drawing).
        long long differing = 0;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x) {
                const std::uint32_t p = static_cast<std::uint32_t*>(a->pixels)[y * a->pitch / 4 + x];
                const std::uint32_t q = static_cast<std::uint32_t*>(b->pixels)[y * b->pitch / 4 + x];
                differing += p != q;
            }
        CHECK(differing * 100 < (long long)a->w * a->h);
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
    }
}
