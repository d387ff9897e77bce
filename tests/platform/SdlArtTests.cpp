#include <doctest/doctest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/sdl/SdlAssetLoader.h"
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

TEST_CASE("SVG art is rasterised once per size step and substitution, and drawn in the substituted colour") {
    RendererFixture f;
    std::string path = WriteArt("square.svg", kSquare);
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
    CHECK(f.PixelAfterDraw(160, 90) == 0x3366cc);
    CHECK(f.Pixel(130, 90) == 0x3366cc);
    CHECK(f.Pixel(120, 90) == 0x000000);
    const auto once = f.art->Rasterisations();
    CHECK(once == 1);
    f.renderer->DrawFrame();
    CHECK(f.art->Rasterisations() == once);          // the same size again: from the cache
    go->transform()->SetLocalScale({4.1f, 4.1f, 1}); // within the same quarter-octave step
    f.renderer->DrawFrame();
    CHECK(f.art->Rasterisations() == once);
    sr->sprite = Sprite::Create(plain);
    CHECK(f.PixelAfterDraw(160, 90) == 0xffdcc7);
    CHECK(f.art->Rasterisations() == once + 1);

    CHECK(SdlArtCache::QuantiseScale(1) == doctest::Approx(1));
    CHECK(SdlArtCache::QuantiseScale(0.7f) == doctest::Approx(0.7071f).epsilon(0.001));
    CHECK(SdlArtCache::QuantiseScale(1.01f) == doctest::Approx(1.1892f).epsilon(0.001));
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
