/*
 * Checks the path from image files to textures and sprites: reading a logical size from SVG text
 * or a PNG header, loading through the null loader, caching in the Assets facade, colour
 * substitution and the hand-over to an image encoder. The size parsers run on strings in memory,
 * while the loading test writes files to a temporary directory. The facade test installs a loader
 * that records its calls, so a cache hit shows as a missing entry. Root, loader and encoder are
 * set through static calls rather than passed to the code that uses them, so the order of those
 * calls matters within a test.
 */
#include <doctest/doctest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "RenderFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/NullAssetLoader.h"
#include "engine/core/Log.h"
#include "engine/render/ImageEncoder.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Ties a directory on disk to a scope. Declare it before whatever reads its files, because the
// destructor deletes the directory with all its contents.
struct TempDir {
    fs::path path;
    TempDir() {
        // std::rand gives the same sequence in each run unless seeded, so the object's address is
        // mixed in to help keep names apart.
        path = fs::temp_directory_path() / ("petal-assets-" + std::to_string(std::rand()) + "-" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string Write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before its path is returned. Binary mode keeps line ends and PNG bytes unchanged on
        // every platform.
        std::ofstream(path / name, std::ios::binary) << text;
        return (path / name).string();
    }
};

// Builds just the first 29 bytes of a PNG: 8 of signature, 4 of chunk length, 4 of chunk type and
// 13 of chunk data. No checksum or pixels follow, so a parser that wanted more than the header
// would reject it.
std::string PngHeader(std::uint32_t w, std::uint32_t h) {
    std::string b("\x89PNG\r\n\x1a\n", 8);
    // The explicit count of 4 is needed: built from a plain C string, this would end at the first
    // zero byte and come out empty.
    b += std::string("\0\0\0\x0d", 4) + "IHDR";
    // PNG stores numbers with the high byte first, so 256 is written as 00 00 01 00.
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8)
            b += char((v >> shift) & 0xff);
    // These five bytes and the two 4-byte sizes make up the 13 (0x0d) announced as the chunk
    // length.
    b += std::string("\x08\x06\0\0\0", 5);
    return b;
}

// Notes each request as path|substitution key and returns a 10 x 20 texture without touching the
// disk, so the paths used with it need not exist.
struct CountingLoader : AssetLoader {
    std::vector<std::string> loads;
    Texture2DPtr LoadTexture(const std::string& path, const ColourSubstitution& subst) override {
        loads.push_back(path + "|" + subst.Key());
        return Texture2D::CreateExternal(10, 20, path, subst);
    }
};
} // namespace

TEST_CASE("assets: an SVG's logical size comes from its root attributes") {
    struct Case {
        const char* text;
        int w, h;
    };
    // Absolute sizes win over the viewBox, and percentages fall back to it. A single given side is
    // scaled by the viewBox's aspect: width 300 with a 100 x 50 box gives height 150. Units
    // convert at 96 pixels to the inch, so 72pt is 96, and a fractional 50.5 becomes 51.
    const Case ok[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120" viewBox="0 0 200 120">)", 200,
         120},
        {R"(<svg viewBox="0 0 600 1000"><rect/></svg>)", 600, 1000},
        {R"(<svg viewBox="-10,-10, 50.5,20" width="100%" height="100%">)", 51, 20},
        {R"(<svg width='30px' height='40px'>)", 30, 40},
        {R"(<svg width="72pt" height="1in">)", 96, 96},
        {R"(<svg width="300" viewBox="0 0 100 50">)", 300, 150},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- a <svg width=\"1\"> in a comment -->\n<!DOCTYPE svg>\n"
         "<svg\n  height=\"64\"\n  width=\"32\"\n>",
         32, 64},
        {R"(<svg width="1.5e2" height="2E1">)", 150, 20},
    };
    for (const Case& c : ok) {
        CAPTURE(c.text);
        auto s = NullAssetLoader::SvgSize(c.text);
        CHECK(s.ok);
        CHECK(s.width == c.w);
        CHECK(s.height == c.h);
    }
    // Each entry breaks one rule: the root must be exactly svg, both sides must be known, numbers
    // must parse and be above zero but not huge, values must be quoted, and the tag and any
    // comment before it must be closed.
    const char* bad[] = {
        "",
        "<html><svg width=\"10\" height=\"10\"></svg></html>",
        "<svg>",
        R"(<svg width="10">)",
        R"(<svg viewBox="0 0 ten 10">)",
        R"(<svg viewBox="0 0 0 10">)",
        R"(<svg width="10" height="10)",
        R"(<svg width=10 height=10>)",
        R"(<svg width="99999" height="10">)",
        "<!-- never closed <svg width=\"1\" height=\"1\">",
        R"(<svgx width="10" height="10">)",
    };
    for (const char* b : bad) {
        CAPTURE(b);
        auto s = NullAssetLoader::SvgSize(b);
        CHECK_FALSE(s.ok);
        CHECK_FALSE(s.error.empty());
    }
}

TEST_CASE("assets: a PNG's size comes from its header") {
    auto s = NullAssetLoader::PngSize(PngHeader(256, 128));
    CHECK(s.ok);
    CHECK(s.width == 256);
    CHECK(s.height == 128);
    // Twenty bytes end right after the width, so the height is cut off.
    CHECK_FALSE(NullAssetLoader::PngSize(PngHeader(256, 128).substr(0, 20)).ok);
    CHECK_FALSE(NullAssetLoader::PngSize(PngHeader(0, 128)).ok);
    std::string notIhdr = PngHeader(4, 4);
    // Byte 12 is the first letter of the chunk type, after 8 bytes of signature and 4 of length.
    notIhdr[12] = 'X';
    CHECK_FALSE(NullAssetLoader::PngSize(notIhdr).ok);
}

TEST_CASE("assets: loading gives textures of the logical size without pixels; bad files give invalid ones") {
    TempDir dir;
    LogCapture log;
    NullAssetLoader loader;
    auto svg = loader.LoadTexture(dir.Write("a.svg", R"(<svg width="600" height="1000">)"), {});
    CHECK(svg->isValid());
    CHECK_FALSE(svg->isReadable());
    CHECK(svg->Width() == 600);
    CHECK(svg->Height() == 1000);
    CHECK(svg->GetRawTextureData().empty()); // no 2.4 MB buffer for art drawn by the backend
    CHECK(svg->GetPixel32(10, 10) == 0);
    svg->SetPixel32(10, 10, 0xffffffff); // ignored, not a crash
    // The buffer has exactly the right size for 600 x 1000 pixels, so the refusal comes from the
    // texture not being readable and not from a length mismatch.
    CHECK_FALSE(svg->LoadRawTextureData(std::vector<std::uint8_t>(600 * 1000 * 4)));

    auto png = loader.LoadTexture(dir.Write("b.png", PngHeader(12, 34)), {});
    CHECK(png->Width() == 12);
    CHECK(png->Height() == 34);
    // This has to come before the failing loads below, which add errors to the same log.
    CHECK(log.Lines().empty());

    std::string missing = (dir.path / "nope.svg").string();
    auto none = loader.LoadTexture(missing, {});
    // A failed load still returns a texture object, so callers test isValid rather than the
    // pointer.
    CHECK_FALSE(none->isValid());
    CHECK(none->Width() == 1);
    CHECK(log.Contains(LogLevel::Error, missing));

    std::string broken = dir.Write("broken.svg", "<svg width=\"10\" height=");
    auto bad = loader.LoadTexture(broken, {});
    CHECK_FALSE(bad->isValid());
    CHECK(log.Contains(LogLevel::Error, broken));

    // A sprite of a failed load is simply not drawn; the frame goes on.
    Engine e;
    Assets::SetRoot(dir.path.string());
    e.RegisterScene("T", [](Scene& s) {
        s.CreateGameObject("good")->AddComponent<SpriteRenderer>()->sprite = Assets::Sprite("a.svg");
        s.CreateGameObject("bad")->AddComponent<SpriteRenderer>()->sprite = Assets::Sprite("broken.svg");
    });
    REQUIRE(e.LoadSceneNow("T"));
    e.Frame(1.f / 60);
    CHECK(rendertest::DrawOrder(RenderQueue::Collect()) == std::vector<std::string>{"good"});
    // 600 pixels across 6 world units means 100 pixels per unit.
    CHECK(GameObject::Find("good")->GetComponent<SpriteRenderer>()->bounds().width == doctest::Approx(6));
}

TEST_CASE("assets: the facade joins the root and caches by path, substitution and pivot") {
    Engine e;
    // Assets owns the loader; this raw pointer is good only until SetLoader is called again at the
    // end of the test.
    CountingLoader* loader = &Assets::SetLoader(std::make_unique<CountingLoader>());
    // The trailing slash must not be doubled when joined: the recorded paths have a single one
    // after art.
    Assets::SetRoot("/art/");
    ColourSubstitution dark{{"#F5C6A5", "#8d5524"}};
    auto a = Assets::Sprite("girl/face.svg");
    auto b = Assets::Sprite("girl/face.svg");
    auto c = Assets::Sprite("girl/face.svg", {0.5f, 0.5f}, dark);
    auto d = Assets::Sprite("girl/face.svg", {0.5f, 0}, dark);
    auto abs = Assets::Texture("/elsewhere/x.svg");
    CHECK(a == b);
    CHECK(a != c);
    CHECK(c->texture == d->texture); // pivot only changes the sprite
    CHECK(d->pivot == Vector2(0.5f, 0));
    CHECK(a->texture->name == "girl/face.svg");
    // Five requests cause three loads. The second is answered from the cache, the fourth reuses
    // the third's texture, and the absolute path is passed on without the root.
    CHECK(loader->loads == std::vector<std::string>{"/art/girl/face.svg|",
                                                    "/art/girl/face.svg|#f5c6a5>#8d5524",
                                                    "/elsewhere/x.svg|"});
    CHECK(abs->substitution.empty());
    CHECK(c->texture->substitution == dark);
    Assets::SetLoader(nullptr); // back to the null loader, caches emptied
    CHECK(Assets::CachedTextureCount() == 0);
}

TEST_CASE("assets: colour substitution normalises, keys stably and swaps in one pass") {
    LogCapture log;
    ColourSubstitution s{{"#FFAA00", "#00aaff"}, {"#00aaff", "#ffaa00"}};
    // The key keeps the pairs in the order given but lowers their case, so spelling differences in
    // hex digits do not split the cache.
    CHECK(s.Key() == "#ffaa00>#00aaff;#00aaff>#ffaa00");
    // A swap in both directions: each colour changes once, never back.
    CHECK(s.Apply(R"(<a fill="#ffaa00" stroke="#00AAFF"/><b fill="#ffaa001"/>)") ==
          R"(<a fill="#00aaff" stroke="#ffaa00"/><b fill="#ffaa001"/>)");
    ColourSubstitution bad;
    // One colour is a name and the other has five digits. Each refused pair is logged once and
    // leaves nothing behind, hence two messages and an empty substitution.
    bad.Add("red", "#000000").Add("#12345", "#000000");
    CHECK(bad.empty());
    CHECK(log.Count("is not a pair of #rrggbb colours") == 2);
    CHECK(ColourSubstitution{}.Key().empty());
}

TEST_CASE("assets: PNG and JPEG encoding go through the installed encoder") {
    // The result's length echoes an input, the texture's width for PNG and the quality for JPEG,
    // so the size checks prove that the arguments arrived.
    struct FakeEncoder : ImageEncoder {
        int calls = 0;
        std::vector<std::uint8_t> EncodeToPNG(const Texture2D& t) override {
            ++calls;
            return std::vector<std::uint8_t>(std::size_t(t.Width()), 1);
        }
        std::vector<std::uint8_t> EncodeToJPG(const Texture2D&, int quality) override {
            ++calls;
            return std::vector<std::uint8_t>(std::size_t(quality), 2);
        }
    };
    Engine e;
    LogCapture log;
    Texture2D tex(3, 2);
    // Runs before Install, so it shows the case without an encoder: empty output and an error
    // instead of a crash.
    CHECK(tex.EncodeToPNG().empty());
    CHECK(log.Contains(LogLevel::Error, "no image encoder"));
    FakeEncoder& enc = ImageEncoder::Install(std::make_unique<FakeEncoder>());
    CHECK(tex.EncodeToPNG().size() == 3);
    CHECK(tex.EncodeToJPG(90).size() == 90);
    auto external = Texture2D::CreateExternal(5, 5, "x.svg");
    CHECK(external->EncodeToPNG().empty()); // nothing to read back
    // Only the two successful encodes are counted; the external texture was turned away before
    // reaching the encoder.
    CHECK(enc.calls == 2);
}
