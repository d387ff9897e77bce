// The canvas rasterisation's documented examples and the choices made where behaviour was open.
#include <doctest/doctest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "game/masking/BrushSizes.h"
#include "game/masking/CanvasMath.h"
#include "game/masking/LineWalk.h"
#include "game/masking/MaskRaster.h"

using ImageMasking::BrushSettings;
using ImageMasking::MaskRaster;
using Offsets = std::set<std::pair<int, int>>;

namespace {

// A canvas of opaque grey pixels whose alpha is `alpha`, optionally with a clearing image whose
// alpha is 77 everywhere.
MaskRaster Canvas(int w, int h, std::uint8_t alpha = 200, bool clearing = false) {
    MaskRaster raster;
    raster.Resize(w, h);
    std::vector<std::uint8_t>& px = raster.EditPixels();
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = i % 4 == 3 ? alpha : 90;
    if (clearing) {
        std::vector<std::uint8_t> picture(px.size());
        for (std::size_t i = 0; i < picture.size(); ++i)
            picture[i] = i % 4 == 3 ? 77 : std::uint8_t(i);
        REQUIRE(raster.SetClearPixels(picture));
    }
    return raster;
}

std::uint8_t Alpha(const MaskRaster& r, int x, int y) {
    return r.Pixels()[std::size_t((x + y * r.Width()) * 4 + 3)];
}

// Pixels (relative to a centre) whose alpha differs from `untouched`.
Offsets Changed(const MaskRaster& r, int cx, int cy, std::uint8_t untouched) {
    Offsets out;
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x)
            if (Alpha(r, x, y) != untouched) out.insert({x - cx, y - cy});
    return out;
}

BrushSettings Brush(int size, std::uint8_t alpha) {
    BrushSettings b;
    b.brushSize = size;
    b.brushSizeDiv4 = size >> 2;
    b.paintColor = {1, 2, 3, alpha};
    return b;
}

} // namespace

TEST_CASE("the circle stamp covers the documented offsets") {
    struct Case {
        int size, cx, cy;
        Offsets expected;
    };
    const Case cases[] = {
        {1, 4, 4, {{0, 0}, {-1, 0}, {0, -1}}},
        {2,
         4,
         4,
         {{0, -2}, {-1, -1}, {0, -1}, {1, -1}, {-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}},
        // On the corner pixel only the part inside the canvas is written.
        {2, 0, 0, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {2, 8, 8, {{0, -2}, {-1, -1}, {0, -1}, {-2, 0}, {-1, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.size);
        CAPTURE(c.cx);
        MaskRaster r = Canvas(9, 9);
        r.DrawCircle(c.cx, c.cy, Brush(c.size, 0));
        CHECK(Changed(r, c.cx, c.cy, 200) == c.expected);
    }
}

TEST_CASE("stamps write only alpha: 0 clears, 128 writes 128, 255 restores the clearing image's alpha") {
    struct Case {
        std::uint8_t paint;
        bool clearing;
        std::uint8_t expected;
    };
    // Without a clearing image, the clear colour (opaque white) stands in for it.
    const Case cases[] = {{0, true, 0}, {128, true, 128}, {255, true, 77}, {255, false, 255}, {0, false, 0}};
    for (const Case& c : cases) {
        CAPTURE(int(c.paint));
        CAPTURE(c.clearing);
        MaskRaster r = Canvas(6, 6, 200, c.clearing);
        const std::vector<std::uint8_t> before = r.Pixels();
        r.DrawCircle(3, 3, Brush(1, c.paint));
        for (std::size_t i = 0; i < before.size(); ++i) {
            const bool isAlpha = i % 4 == 3;
            const int px = int(i / 4) % 6, py = int(i / 4) / 6;
            const bool stamped = (px == 3 && py == 3) || (px == 2 && py == 3) || (px == 3 && py == 2);
            CHECK(r.Pixels()[i] == (isAlpha && stamped ? c.expected : before[i]));
        }
    }
}

TEST_CASE("the measure: -40 for 30 transparent pixels of 100, raised with every 30th stamp only") {
    MaskRaster r = Canvas(10, 10, 255);
    std::vector<std::uint8_t>& px = r.EditPixels();
    for (int i = 0; i < 30; ++i)
        px[std::size_t(i * 4 + 3)] = 0;
    CHECK(r.TransparentShare() == -40.0f);

    std::vector<float> raised;
    r.onAlphaMeasured = [&raised](float v) { raised.push_back(v); };
    const BrushSettings offCanvas = Brush(1, 0);
    for (int i = 0; i < 29; ++i)
        r.DrawCircle(-50, -50, offCanvas);
    // Neither erasing nor points count as stamps.
    r.EraseWithImage(5, 5, offCanvas);
    r.DrawPoint(9, 9, offCanvas);
    CHECK(raised.empty());
    CHECK(r.checkAlphaValue == 1);
    r.SetCustomBrush(1, 1, {0, 0, 0, 0});
    r.DrawCustomBrush(0, 0, offCanvas); // the 30th stamp, a custom one
    REQUIRE(raised.size() == 1);
    // The point made pixel (9, 9) transparent; the erase restored white at (5, 5).
    CHECK(raised[0] == doctest::Approx((31.0 - 69.0) / 100.0 * 100.0));
    CHECK(r.checkAlphaValue == 30);
    // Nobody listening: the countdown still runs.
    r.onAlphaMeasured = nullptr;
    for (int i = 0; i < 30; ++i)
        r.DrawCircle(-50, -50, offCanvas);
    CHECK(r.checkAlphaValue == 30);
}

TEST_CASE("the line walk: one axis a step, both ends visited, stamps on the (D + 1)-th positions") {
    std::vector<std::pair<int, int>> visited;
    ImageMasking::WalkLine(0, 0, 3, 1, 0, [&](int x, int y) { visited.push_back({x, y}); });
    CHECK(visited == std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}});

    visited.clear();
    ImageMasking::WalkLine(0, 0, 10, 0, 6, [&](int x, int y) { visited.push_back({x, y}); });
    CHECK(visited == std::vector<std::pair<int, int>>{{6, 0}});

    // A line from a point to itself stamps only when D = 0.
    for (int d = 0; d < 3; ++d) {
        int stamps = 0;
        ImageMasking::WalkLine(5, 5, 5, 5, d, [&](int, int) { ++stamps; });
        CHECK(stamps == (d == 0 ? 1 : 0));
    }

    // End points at the ends of the int range walk and stamp without overflow.
    std::vector<std::pair<int, int>> edge;
    const int big = 2147483647, small = -2147483647 - 1;
    ImageMasking::WalkLine(big - 3, small, big, small + 2, 1, [&](int x, int y) { edge.push_back({x, y}); });
    CHECK(edge == std::vector<std::pair<int, int>>{{big - 2, small}, {big - 1, small + 1}, {big, small + 2}});
    MaskRaster r = Canvas(8, 8);
    r.DrawLine(big - 3, small, big, small + 2, Brush(30, 0));
    r.DrawLine(small, big, small + 3, big - 1, Brush(30, 0));
    r.EraseWithImageLine(big, big, big - 2, big, Brush(30, 0));
    CHECK(Changed(r, 0, 0, 200).empty());
}

TEST_CASE("grid snapping, pixel-to-world, byte lerp and colour comparison") {
    CHECK(ImageMasking::SnapToGrid(-13, 10) == -10);
    CHECK(ImageMasking::SnapToGrid(19, 10) == 10);
    CHECK(ImageMasking::SnapToGrid(19, 0) == 0);
    CHECK(ImageMasking::SnapToGrid(-2147483647 - 1, -1) == -2147483647 - 1);

    CHECK(ImageMasking::PixelToWorldAxis(50, 100, 10.0f) == 0.0f);
    CHECK(ImageMasking::PixelToWorldAxis(50, 100, 5.0f) == 0.0f);
    CHECK(ImageMasking::PixelToWorldAxis(0, 100, 10.0f) == -5.0f);
    CHECK(ImageMasking::PixelToWorldAxis(100, 100, 5.0f) == 2.5f);
    CHECK(ImageMasking::PixelToWorldAxis(7, 0, 5.0f) == 0.0f);

    struct Lerp {
        std::uint8_t a, b;
        float t;
        std::uint8_t expected;
    };
    // Results keep the low 8 bits, so amounts outside 0..1 wrap.
    const Lerp lerps[] = {{0, 255, 0.5f, 127}, {200, 100, 0.5f, 150}, {0, 200, 2.0f, 144},
                          {100, 0, 2.0f, 156}, {10, 20, 0.0f, 10},    {10, 20, NAN, 0},
                          {0, 255, 1e30f, 255}};
    for (const Lerp& l : lerps) {
        CAPTURE(l.t);
        CHECK(int(ImageMasking::ByteLerp(l.a, l.b, l.t)) == int(l.expected));
    }

    CHECK(ImageMasking::IsSameColor(0x00030201u, 1, 2, 3));
    CHECK(ImageMasking::IsSameColor(0xFF030201u, 1, 2, 3));
    CHECK_FALSE(ImageMasking::IsSameColor(0x00030201u, 1, 2, 4));

    CHECK(ImageMasking::TruncateToInt(-2.9f) == -2);
    CHECK(ImageMasking::TruncateToInt(3e9f) == 2147483647);
    CHECK(ImageMasking::TruncateToInt(-3e9f) == -2147483647 - 1);
}

TEST_CASE("brush size clamping") {
    struct Case {
        int in, size, spacing;
    };
    const Case cases[] = {{0, 1, 0}, {-7, 1, 0}, {5000, 999, 249}, {24, 24, 6}, {27, 27, 6}};
    for (const Case& c : cases) {
        const ImageMasking::BrushSizes s = ImageMasking::BrushSizes::For(c.in);
        CHECK(s.brushSize == c.size);
        CHECK(s.brushSizeDiv4 == c.spacing);
        CHECK(s.brushSizeX1 == 2 * c.size);
        CHECK(s.brushSizeXbrushSize == c.size * c.size);
        CHECK(s.brushSizeX4 == 4 * c.size * c.size);
    }
}

TEST_CASE("custom brush placement: start clamped to (0, 1), later rows one lower and one to the right") {
    MaskRaster r = Canvas(64, 64, 200, true);
    r.SetCustomBrush(8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));
    BrushSettings b = Brush(24, 0);
    b.brushAlphaStrength = 100.0f / 255.0f + 0.001f; // factor just above 1 with opaque pixels
    r.DrawCustomBrush(2, 2, b);
    Offsets expected;
    for (int c = 0; c < 8; ++c)
        expected.insert({c, 1}); // brush row 0 on canvas row 1
    for (int row = 1; row < 8; ++row)
        for (int c = 0; c < 8; ++c)
            expected.insert({c + 1, row}); // rows 1..7 on canvas rows 1..7
    CHECK(Changed(r, 0, 0, 200) == expected);
    // A factor above 1 reaches the target and stops there instead of wrapping around.
    CHECK(Alpha(r, 3, 3) == 0);
    CHECK(r.brushAlphaLerpVal == 1.0f);

    struct Blend {
        float strength;
        std::uint8_t paint, expected;
    };
    // From alpha 200 towards 0, 77 (the clearing image) or 128.
    const Blend blends[] = {
        {0.01f, 0, 194}, {0.2f, 128, 163}, {3.0f, 128, 128}, {3.0f, 255, 77}, {-1.0f, 0, 200}};
    for (const Blend& bl : blends) {
        CAPTURE(bl.strength);
        MaskRaster one = Canvas(16, 16, 200, true);
        one.SetCustomBrush(1, 1, {0, 0, 0, 255});
        b.brushAlphaStrength = bl.strength;
        b.paintColor[3] = bl.paint;
        one.DrawCustomBrush(5, 5, b);
        CHECK(int(Alpha(one, 5, 5)) == int(bl.expected));
    }

    // With the lock area on, the all-zero lock mask lets nothing through.
    MaskRaster locked = Canvas(16, 16, 200, true);
    locked.AllocateLockMask();
    locked.SetCustomBrush(4, 4, std::vector<std::uint8_t>(64, 255));
    b.useLockArea = true;
    const std::vector<std::uint8_t> before = locked.Pixels();
    locked.DrawCustomBrush(8, 8, b);
    CHECK(locked.Pixels() == before);
}

TEST_CASE("points and erasing: all four channels, nothing outside the canvas") {
    MaskRaster r = Canvas(4, 3, 200, true);
    const std::vector<std::uint8_t> before = r.Pixels();
    const BrushSettings b = Brush(1, 9);
    for (const auto& p : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {-100000, 7}}) {
        r.DrawPoint(p.first, p.second, b);
    }
    r.DrawPoint(-1, b);
    r.DrawPoint(4 * 4 * 3 - 3, b);
    CHECK(r.Pixels() == before);

    r.DrawPoint(1, 2, b);
    const std::size_t at = (1 + 2 * 4) * 4;
    CHECK(std::vector<std::uint8_t>(r.Pixels().begin() + at, r.Pixels().begin() + at + 4) ==
          std::vector<std::uint8_t>{1, 2, 3, 9});
    // The byte form writes at any byte index, even one inside a pixel.
    r.DrawPoint(4 * 4 * 3 - 4, b);
    r.DrawPoint(2, b);
    CHECK(r.Pixels()[2] == 1);
    CHECK(r.Pixels()[5] == 9);
    CHECK(r.Pixels()[47] == 9);

    // Erasing restores the clearing image, colour and alpha, under the brush.
    r.EraseWithImage(1, 2, Brush(1, 0));
    CHECK(std::vector<std::uint8_t>(r.Pixels().begin() + at, r.Pixels().begin() + at + 4) ==
          std::vector<std::uint8_t>(r.ClearPixels().begin() + at, r.ClearPixels().begin() + at + 4));

    // Without a clearing image it restores the clear colour.
    MaskRaster plain = Canvas(4, 3, 200, false);
    plain.EraseWithImage(0, 0, Brush(1, 0));
    CHECK(std::vector<std::uint8_t>(plain.Pixels().begin(), plain.Pixels().begin() + 4) ==
          std::vector<std::uint8_t>{255, 255, 255, 255});
}

TEST_CASE("whole-buffer clears and bad sizes") {
    MaskRaster r = Canvas(5, 3, 200, true);
    r.ZeroAlpha();
    CHECK(r.TransparentShare() == 100.0f);
    r.CopyClearingImage();
    CHECK(r.Pixels() == r.ClearPixels());
    CHECK(r.TransparentShare() == -100.0f);
    // Zeroing alpha needs no clearing image.
    MaskRaster plain = Canvas(5, 3, 200, false);
    plain.FillWithColor(MaskRaster::kClearColor);
    plain.ZeroAlpha();
    CHECK(plain.Pixels()[0] == 255);
    CHECK(plain.Pixels()[3] == 0);
    CHECK(plain.TransparentShare() == 100.0f);
    // A clearing image of the wrong size is refused.
    CHECK_FALSE(plain.SetClearPixels(std::vector<std::uint8_t>(7)));
    CHECK_FALSE(plain.HasClearingImage());

    // Empty and negative canvases take every operation without touching memory.
    MaskRaster empty;
    empty.Resize(-5, 10);
    CHECK(empty.Width() == 0);
    empty.DrawCircle(0, 0, Brush(5, 0));
    empty.EraseWithImage(0, 0, Brush(5, 0));
    empty.SetCustomBrush(2, 2, std::vector<std::uint8_t>(16, 255));
    empty.DrawCustomBrush(0, 0, Brush(5, 0));
    empty.DrawLine(-5, -5, 5, 5, Brush(1, 0));
    CHECK(empty.TransparentShare() == 0.0f);
    // Brush bytes that do not match the size give an empty brush.
    r.SetCustomBrush(3, 3, std::vector<std::uint8_t>(5));
    CHECK(r.CustomBrushWidth() == 0);
}
