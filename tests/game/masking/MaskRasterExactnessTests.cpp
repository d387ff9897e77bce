// The production raster against the literal reference over many random cases.
#include <doctest/doctest.h>

#include <random>

#include "RasterPair.h"
#include "game/masking/CircleSpans.h"
#include "game/masking/LineWalk.h"

using ImageMasking::BrushSettings;

namespace {

// One paint alpha for each kind of result: 0 clears a pixel's alpha, 128 is written as it stands,
// and 255 brings back the clearing image's alpha.
const std::uint8_t kAlphas[] = {0, 128, 255};

// Both ends are included, so lo must not exceed hi. The seeded engine yields a fixed number
// stream, but the standard leaves the distribution's mapping open, so another standard library may
// run different cases from the same seed.
int Between(std::mt19937& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// Centres anywhere from well off the canvas to every edge and corner.
int Centre(std::mt19937& rng, int size, int radius) {
    // The five kinds of position are equally likely. With size 50 and radius 10 the off-canvas
    // kinds give -13..-1 and 50..63, so a stamp may overlap the edge, just reach it or miss it by
    // a few pixels.
    switch (Between(rng, 0, 4)) {
    case 0:
        return 0;
    case 1:
        return size - 1;
    case 2:
        return Between(rng, -radius - 3, -1);
    case 3:
        return Between(rng, size, size + radius + 3);
    default:
        return Between(rng, 0, size - 1);
    }
}

} // namespace

TEST_CASE("circle stamps and erasing match the literal scan byte for byte") {
    std::mt19937 rng(1234);
    for (int round = 0; round < 400; ++round) {
        const int w = Between(rng, 1, 90), h = Between(rng, 1, 90);
        // Stamps with alpha 255 and erasing read the clearing image when there is one and fall
        // back to the clear colour otherwise, so the rounds alternate between the two.
        const bool clearing = round % 2 == 0;
        RasterPair pair(w, h, clearing, rng);
        // The stamps pile up on one pair, so each starts from the pixels the earlier ones left.
        for (int stamp = 0; stamp < 12; ++stamp) {
            BrushSettings brush;
            brush.brushSize = Between(rng, 1, 70);
            brush.paintColor = {9, 8, 7, kAlphas[Between(rng, 0, 2)]};
            const int x = Centre(rng, w, brush.brushSize), y = Centre(rng, h, brush.brushSize);
            CAPTURE(w);
            CAPTURE(h);
            CAPTURE(clearing);
            CAPTURE(brush.brushSize);
            CAPTURE(int(brush.paintColor[3]));
            CAPTURE(x);
            CAPTURE(y);
            // Stamps 3, 7 and 11 erase, each after three painted ones.
            if (stamp % 4 == 3) {
                pair.raster.EraseWithImage(x, y, brush);
                reference::EraseWithImage(pair.ref, x, y, brush.brushSize);
            } else {
                pair.raster.DrawCircle(x, y, brush);
                reference::DrawCircle(pair.ref, x, y, brush.brushSize, brush.paintColor[3]);
            }
            // Checking after each stamp stops the test at the first mismatch, while the captured
            // values still describe the stamp that caused it.
            REQUIRE(pair.Same());
        }
    }
}

TEST_CASE("radii beyond the span table are still exact") {
    std::mt19937 rng(77);
    // Derived from the table's limit, so the radius stays beyond the table if that limit changes.
    const int radius = ImageMasking::CircleSpans::kMaxTableRadius + 37;
    for (const bool clearing : {false, true}) {
        RasterPair pair(40, 30, clearing, rng);
        BrushSettings brush;
        brush.brushSize = radius;
        brush.paintColor[3] = 128;
        // Centres that put the canvas inside, on the rim and just outside the circle.
        const int centres[][2] = {
            {20, 15}, {radius - 5, 10}, {-radius + 20, 29}, {radius + 39, 0}, {10, -radius}};
        // The fourth centre, x = radius + 39, reaches back to x = 39, the last of the 40 columns.
        // The last one, y = -radius, puts the rim right at the canvas's row 0.
        for (const auto& c : centres) {
            pair.raster.DrawCircle(c[0], c[1], brush);
            reference::DrawCircle(pair.ref, c[0], c[1], radius, 128);
            // Erasing 7 pixels to the right gives a different overlap from the circle just
            // painted. For the fourth centre the reach then ends at x = 46, clear of the canvas.
            pair.raster.EraseWithImage(c[0] + 7, c[1], brush);
            reference::EraseWithImage(pair.ref, c[0] + 7, c[1], radius);
            REQUIRE(pair.Same());
        }
    }
}

TEST_CASE("custom brush stamps match the literal steps, row placement included") {
    std::mt19937 rng(99);
    // With an opaque enough brush pixel, 3.0 takes the blend factor past 1, where it has to stop
    // at the target, and -0.5 takes it below 0, where the pixel has to keep its alpha.
    const float strengths[] = {0.01f, 0.2f, 100.0f / 255.0f, 1.0f, 3.0f, -0.5f};
    // Brushes from one pixel to as large as (and larger than) the canvas.
    const int sizes[][2] = {{1, 1}, {2, 3}, {8, 8}, {15, 7}, {31, 31}, {0, 0}, {-1, -1}};
    for (int round = 0; round < 300; ++round) {
        const int w = Between(rng, 1, 70), h = Between(rng, 1, 70);
        RasterPair pair(w, h, round % 3 != 0, rng);
        const int pick = Between(rng, 0, 6);
        // The last two entries of sizes are markers, not sizes: 0 takes the canvas's own size and
        // -1 exceeds it by 1 to 5. On a canvas 40 wide they give 40 and 41..45.
        const int bw = sizes[pick][0] == 0 ? w : sizes[pick][0] < 0 ? w + Between(rng, 1, 5) : sizes[pick][0];
        const int bh = sizes[pick][1] == 0 ? h : sizes[pick][1] < 0 ? h + Between(rng, 1, 5) : sizes[pick][1];
        pair.SetBrush(bw, bh, rng);
        const bool lock = round % 10 == 9;
        // Half of the locked rounds (9, 29, 49 and so on) get an all-zero lock mask on both sides.
        // The others (19, 39 and so on) turn the lock on without allocating one, and both sides
        // must still agree.
        if (lock && round % 20 == 9) {
            pair.raster.AllocateLockMask();
            pair.ref.lockMaskPixels.assign(pair.ref.pixels.size(), 0);
        }
        for (int stamp = 0; stamp < 8; ++stamp) {
            BrushSettings brush;
            brush.brushAlphaStrength = strengths[Between(rng, 0, 5)];
            brush.paintColor[3] = kAlphas[Between(rng, 0, 2)];
            brush.useLockArea = lock;
            const int x = Centre(rng, w, bw), y = Centre(rng, h, bh);
            CAPTURE(w);
            CAPTURE(h);
            CAPTURE(bw);
            CAPTURE(bh);
            CAPTURE(x);
            CAPTURE(y);
            CAPTURE(brush.brushAlphaStrength);
            CAPTURE(int(brush.paintColor[3]));
            pair.raster.DrawCustomBrush(x, y, brush);
            reference::DrawCustomBrush(pair.ref, x, y, brush.brushAlphaStrength, brush.paintColor[3], lock);
            REQUIRE(pair.Same());
            // The blend factor left behind is compared exactly, so both sides have to round their
            // float steps alike, even where the resulting bytes would hide a difference.
            REQUIRE(pair.raster.brushAlphaLerpVal == pair.ref.brushAlphaLerpVal);
        }
    }
}

TEST_CASE("lines in all eight directions match the literal walk, stamps and measures alike") {
    std::mt19937 rng(2024);
    const int directions[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (int round = 0; round < 160; ++round) {
        const int w = Between(rng, 20, 130), h = Between(rng, 20, 130);
        RasterPair pair(w, h, round % 2 == 0, rng);
        for (int line = 0; line < 8; ++line) {
            BrushSettings brush;
            brush.brushSize = Between(rng, 1, 40);
            brush.brushSizeDiv4 = line == 0            ? 0
                                  : Between(rng, 0, 1) ? brush.brushSize >> 2
                                                       : Between(rng, 0, 12);
            brush.paintColor[3] = kAlphas[Between(rng, 0, 2)];
            const int x0 = Centre(rng, w, 10), y0 = Centre(rng, h, 10);
            // Exact compass directions and arbitrary slopes in each octant.
            const auto& d = directions[line];
            const int length = Between(rng, 0, 150);
            // Rounds 0, 1, 2 and 3 of each four stretch neither axis, x, y, or both. Direction {1,
            // 1} with length 10 and 25 extra in x ends at (x0 + 35, y0 + 10). A zero component
            // stays zero, and length 0 can give a line from a point to itself.
            const int x1 = x0 + d[0] * length + (round % 2 ? Between(rng, 0, 40) * d[0] : 0);
            const int y1 = y0 + d[1] * length + (round % 4 > 1 ? Between(rng, 0, 40) * d[1] : 0);
            CAPTURE(x0);
            CAPTURE(y0);
            CAPTURE(x1);
            CAPTURE(y1);
            CAPTURE(brush.brushSize);
            CAPTURE(brush.brushSizeDiv4);
            // The last direction erases instead of painting, with the reference walk placing the
            // reference erases at the same spacing.
            if (line == 7) {
                pair.raster.EraseWithImageLine(x0, y0, x1, y1, brush);
                reference::WalkLine(x0, y0, x1, y1, brush.brushSizeDiv4, [&](int x, int y) {
                    reference::EraseWithImage(pair.ref, x, y, brush.brushSize);
                });
            } else {
                pair.raster.DrawLine(x0, y0, x1, y1, brush);
                reference::DrawLine(pair.ref, x0, y0, x1, y1, brush.brushSize, brush.brushSizeDiv4,
                                    brush.paintColor[3]);
            }
            REQUIRE(pair.Same());
        }
        // Painted stamps count towards the measure raised at each 30th, and erasing doesn't. A
        // different number of reports therefore reveals a miscounted stamp even when it changed no
        // pixel.
        REQUIRE(pair.measured.size() == pair.ref.measured.size());
    }
}

TEST_CASE("custom-brush lines and points mixed with stamps keep the measure exact") {
    std::mt19937 rng(5);
    for (int round = 0; round < 60; ++round) {
        const int w = Between(rng, 10, 140), h = Between(rng, 10, 100);
        RasterPair pair(w, h, true, rng);
        pair.SetBrush(Between(rng, 1, 12), Between(rng, 1, 12), rng);
        for (int op = 0; op < 40; ++op) {
            BrushSettings brush;
            brush.brushSize = Between(rng, 1, 30);
            brush.brushSizeDiv4 = brush.brushSize >> 2;
            brush.brushAlphaStrength = 0.5f;
            brush.paintColor = {1, 2, 3, kAlphas[Between(rng, 0, 2)]};
            const int x0 = Between(rng, -5, w + 5), y0 = Between(rng, -5, h + 5);
            const int x1 = Between(rng, -5, w + 5), y1 = Between(rng, -5, h + 5);
            // Of each four operations one is a custom-brush line, one a point and two are circle
            // lines. The point writes colour as well as alpha, and changes transparency without
            // counting as a stamp.
            switch (op % 4) {
            case 0:
                pair.raster.DrawLineWithBrush(x0, y0, x1, y1, brush);
                reference::WalkLine(x0, y0, x1, y1, brush.brushSizeDiv4, [&](int x, int y) {
                    reference::DrawCustomBrush(pair.ref, x, y, 0.5f, brush.paintColor[3], false);
                });
                break;
            case 1:
                pair.raster.DrawPoint(x0, y0, brush);
                reference::DrawPoint(pair.ref, x0, y0, brush.paintColor.data());
                break;
            default:
                pair.raster.DrawLine(x0, y0, x1, y1, brush);
                reference::DrawLine(pair.ref, x0, y0, x1, y1, brush.brushSize, brush.brushSizeDiv4,
                                    brush.paintColor[3]);
            }
            REQUIRE(pair.Same());
        }
        // The tiles must also follow whole-buffer writes.
        pair.raster.EditPixels() = pair.ref.pixels = RasterPair::RandomPicture(w, h, rng);
        REQUIRE(pair.raster.TransparentShare() == reference::Measure(pair.ref));
        pair.raster.ZeroAlpha();
        // Alpha sits at bytes 3, 7, 11 and so on. Clearing just those in the reference lets the
        // final comparison also show that ZeroAlpha left the colours alone.
        for (std::size_t i = 3; i < pair.ref.pixels.size(); i += 4)
            pair.ref.pixels[i] = 0;
        // The measure is transparent minus opaque pixels as a percentage of the total, so a fully
        // transparent canvas gives exactly 100.
        REQUIRE(pair.raster.TransparentShare() == 100.0f);
        REQUIRE(pair.Same());
    }
}
