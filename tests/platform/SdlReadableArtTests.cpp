#include <doctest/doctest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/assets/NullAssetLoader.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "platform/sdl/device/SdlAssetLoader.h"

#include <cstdlib>

using namespace engine;
using platform::SdlAssetLoader;

namespace {
std::string WriteReadableArt(const std::string& name, const std::string& text) {
    std::string dir = std::string(PETAL_TEST_BIN_DIR) + "/platform-readable-art";
    std::filesystem::create_directories(dir);
    std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Left half red, right half a key colour, top quarter transparent: tells rows, sides and the
// substitution apart.
const char* kHalves =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\" viewBox=\"0 0 40 40\">"
    "<rect x=\"0\" y=\"10\" width=\"20\" height=\"30\" fill=\"#ff0000\"/>"
    "<rect x=\"20\" y=\"10\" width=\"20\" height=\"30\" fill=\"#00ff00\"/></svg>";

struct Rgba {
    int r, g, b, a;
};
// Pixel (x, y) counted from the top left, as the drawing is read.
Rgba At(const Texture2D& t, int x, int y) {
    std::uint32_t p = t.GetPixel32(x, t.Height() - 1 - y);
    return {int(p & 0xff), int((p >> 8) & 0xff), int((p >> 16) & 0xff), int(p >> 24)};
}

// An engine whose art comes through `l`.
struct LoaderScope {
    explicit LoaderScope(std::unique_ptr<AssetLoader> l) { Assets::SetLoader(std::move(l)); }
    Engine e;
};
} // namespace

TEST_CASE("a readable SVG is rasterised at the asked size with its colours swapped, and its area cut out") {
    LoaderScope scope(std::make_unique<SdlAssetLoader>());
    const std::string path = WriteReadableArt("halves.svg", kHalves);
    ColourSubstitution blue{{"#00ff00", "#0000ff"}};

    Texture2DPtr whole = Assets::ReadableTexture(path, 80, 80, blue);
    REQUIRE(whole->isReadable());
    CHECK(whole->Width() == 80);
    CHECK(whole->Height() == 80);
    struct Probe {
        int x, y;
        Rgba want;
    };
    const Probe probes[] = {{10, 5, {0, 0, 0, 0}},      // transparent top band
                            {10, 60, {255, 0, 0, 255}}, // left half
                            {70, 60, {0, 0, 255, 255}}, // right half, swapped from green
                            {70, 79, {0, 0, 255, 255}}};
    for (const Probe& p : probes) {
        CAPTURE(p.x);
        CAPTURE(p.y);
        Rgba got = At(*whole, p.x, p.y);
        CHECK(got.a == p.want.a);
        if (p.want.a) {
            CHECK(got.r == p.want.r);
            CHECK(got.g == p.want.g);
            CHECK(got.b == p.want.b);
        }
    }

    // The right half below the band, at the same size: a 40 x 60 picture that is all blue.
    Texture2DPtr part = Assets::ReadableTexture(path, 80, 80, blue, {40, 20, 40, 60});
    REQUIRE(part->isReadable());
    CHECK(part->Width() == 40);
    CHECK(part->Height() == 60);
    CHECK(At(*part, 0, 0).b == 255);
    CHECK(At(*part, 39, 59).b == 255);
    CHECK(At(*part, 0, 0).r == 0);
    // Cached by size, colours and area: asking again gives the same picture.
    CHECK(Assets::ReadableTexture(path, 80, 80, blue, {40, 20, 40, 60}) == part);
    CHECK(Assets::ReadableTexture(path, 80, 80, {}, {40, 20, 40, 60}) != part);
}

TEST_CASE("readable art that cannot be made is an invalid picture with a log line") {
    LoaderScope scope(std::make_unique<SdlAssetLoader>());
    LogCapture log;
    CHECK_FALSE(Assets::ReadableTexture(WriteReadableArt("broken.svg", "<svg width=\"4\""), 8, 8)->isValid());
    CHECK_FALSE(Assets::ReadableTexture("/no/such/drawing.svg", 8, 8)->isValid());
    CHECK_FALSE(Assets::ReadableTexture(WriteReadableArt("ok.svg", kHalves), 0, 8)->isValid());
    int errors = 0;
    for (const auto& line : log.Lines())
        errors += line.first == LogLevel::Error;
    CHECK(errors >= 3);
}

TEST_CASE(
    "without a rasteriser a readable drawing is an opaque picture of the area's size, the same every time") {
    LoaderScope scope(std::make_unique<NullAssetLoader>());
    const std::string path = WriteReadableArt("null.svg", kHalves);
    Texture2DPtr a = Assets::ReadableTexture(path, 100, 100, {}, {90, 10, 30, 20}); // clipped to 10 wide
    REQUIRE(a->isReadable());
    CHECK(a->Width() == 10);
    CHECK(a->Height() == 20);
    bool opaque = true;
    for (int y = 0; y < a->Height(); ++y)
        for (int x = 0; x < a->Width(); ++x)
            opaque = opaque && At(*a, x, y).a == 255;
    CHECK(opaque);
    NullAssetLoader other;
    Texture2DPtr b = other.LoadReadableTexture(path, {}, 100, 100, {90, 10, 30, 20});
    CHECK(b->GetRawTextureData() == a->GetRawTextureData());
}

TEST_CASE("a readable area of a drawing is rasterised alone, with the pixels it has in the whole raster") {
    // Curves, translucency, a gradient and strokes, on a viewBox that is not at the origin, seen
    // at 2.5 pixels a unit as the close-up layers are.
    const std::string path = WriteReadableArt(
        "cheek.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\" viewBox=\"100 36 400 400\">"
        "<defs><radialGradient id=\"g\"><stop offset=\"0\" stop-color=\"#fa7f9d\"/>"
        "<stop offset=\"1\" stop-color=\"#fa7f9d\" stop-opacity=\"0\"/></radialGradient></defs>"
        "<ellipse cx=\"222\" cy=\"312\" rx=\"34\" ry=\"22\" fill=\"url(#g)\"/>"
        "<ellipse cx=\"222\" cy=\"311\" rx=\"23\" ry=\"14\" fill=\"#fa7f9d\" opacity=\"0.45\"/>"
        "<path d=\"M190 300 C205 290 240 290 255 302\" stroke=\"#c45a74\" stroke-width=\"3\" fill=\"none\"/>"
        "</svg>");
    const ColourSubstitution colours{{"#fa7f9d", "#e0607e"}};
    SdlAssetLoader loader;
    const AssetLoader::Area area{220, 635, 170, 110};
    Texture2DPtr whole = loader.LoadReadableTexture(path, colours, 1000, 1000, {0, 0, 1000, 1000});
    Texture2DPtr part = loader.LoadReadableTexture(path, colours, 1000, 1000, area);
    REQUIRE(whole->isReadable());
    REQUIRE(part->isReadable());
    REQUIRE(part->Width() == area.width);
    REQUIRE(part->Height() == area.height);
    int far = 0, painted = 0;
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            const Rgba a = At(*part, x, y), b = At(*whole, area.x + x, area.y + y);
            painted += b.a > 0;
            // Compared as they show (the colour of a clear pixel means nothing); the rasteriser's
            // coverage may round a step apart.
            auto shown = [](int c, int alpha) { return c * alpha / 255; };
            far += std::abs(shown(a.r, a.a) - shown(b.r, b.a)) > 2 ||
                   std::abs(shown(a.g, a.a) - shown(b.g, b.a)) > 2 ||
                   std::abs(shown(a.b, a.a) - shown(b.b, b.a)) > 2 || std::abs(a.a - b.a) > 2;
        }
    CHECK(painted > area.width * area.height / 4); // the blush is in the area
    CHECK(far == 0);
}
