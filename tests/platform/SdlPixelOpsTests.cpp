/*
 * Checks the software pixel operations of SdlPixelOps on small in-memory targets: scaled and
 * turned copies, plain copies, fills and triangles. Source pictures are built as RGBA bytes and
 * turned into an SdlImage, while targets are 32-bit values with alpha in the top byte and blue in
 * the lowest. Expected results come from a second drawing with nothing to skip, from
 * ReferenceUpright, which works each pixel out by itself, or from values worked by hand.
 * Comparisons are exact, so a change of rounding in the operations shows up as a failure. The
 * choice of row kernels is global state, and the tests that change it ask for the wide ones again
 * at the end.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/sdl/compositor/SdlImage.h"
#include "platform/sdl/compositor/SdlPixelOps.h"

using platform::SdlImage;
using platform::SdlPixelOps;

namespace {
// Engine rows (RGBA bytes, bottom row first) of a w x h picture: a soft blob in the middle of
// empty space, so whole rows and the ends of rows are transparent.
std::vector<std::uint8_t> Blob(int w, int h, bool markEdges) {
    std::vector<std::uint8_t> px(std::size_t(w) * std::size_t(h) * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            const int dx = x - w / 2, dy = y - h / 2;
            // An ellipse: in a 40 x 30 picture it covers columns 11 to 29 and rows 9 to 21. Up to
            // d = 199 it is opaque, then alpha falls from 255 to 56 at d = 399.
            const int d = dx * dx * 4 + dy * dy * 9;
            if (d < 400) {
                p[0] = std::uint8_t(40 + x * 3);
                p[1] = std::uint8_t(200 - y * 4);
                p[2] = 90;
                p[3] = std::uint8_t(d < 200 ? 255 : 255 - (d - 200));
            }
            // A barely visible mark at both ends of every row leaves no row empty anywhere.
            if (markEdges && (x == 0 || x == w - 1)) p[3] = 1;
        }
    return px;
}

// What an upright scaled copy must give, one pixel at a time from its definition: the centre of
// each target pixel mapped into the picture in 16.16 fixed point, a bilinear (or nearest)
// sample of the premultiplied pixels, times the colour, laid over the target.
std::uint32_t Div255(std::uint32_t v) {
    // Rounded division by 255 without dividing, for products of two bytes. For 128 * 127 = 16256:
    // adding 128 gives 16384, adding its 64 gives 16448, and the shift leaves 64, as 63.75 rounds
    // to.
    v += 128;
    return (v + (v >> 8)) >> 8;
}
std::uint32_t Channel(std::uint32_t p, int shift) {
    return (p >> shift) & 0xff;
}
// Blends each channel with weight w of 256 for b, cutting off the fraction. With 100, 200 and w =
// 64 the result is (100 * 192 + 200 * 64) / 256 = 125.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= ((Channel(a, shift) * (256 - w) + Channel(b, shift) * w) >> 8) << shift;
    return out;
}
// Works from the same definition as SdlPixelOps::Transform at angle 0, down to each rounding step,
// so a deliberate change to the arithmetic there has to be made here as well.
void ReferenceUpright(std::vector<std::uint32_t>& target, int tw, int th, const SdlImage& image,
                      const SDL_Rect& src, const SDL_FRect& box, SDL_RendererFlip flip, SDL_Color m,
                      bool linear) {
    const SDL_Surface* s = image.Pixels();
    // Coordinates are relative to src, and the pitch is in bytes, hence the division by 4.
    auto texel = [&](int x, int y) {
        return static_cast<const std::uint32_t*>(
            s->pixels)[std::size_t(src.y + y) * std::size_t(s->pitch / 4) + std::size_t(src.x + x)];
    };
    const double kx = double(src.w) / double(box.w), ky = double(src.h) / double(box.h);
    const bool fx = flip & SDL_FLIP_HORIZONTAL, fy = flip & SDL_FLIP_VERTICAL;
    // The step per target pixel is rounded once and then multiplied by px. For 37 pixels drawn 111
    // wide it is 65536 / 3, or 21845. Mirroring makes it negative.
    const long long du = std::llround((fx ? -1.0 : 1.0) * kx * 65536.0);
    for (int py = 0; py < th; ++py)
        for (int px = 0; px < tw; ++px) {
            // Algebraically 0.5 - box.x, the centre of target column 0 measured from the box's
            // left edge. With box.x = 3 and a scale of 1/3, u starts at -54613; column 2 is still
            // negative, and column 3 reaches 10922, the first one drawn.
            double lx = -(double(box.x) + double(box.w) / 2) + double(box.w) / 2 + 0.5;
            double ly = double(py) + 0.5 - (double(box.y) + double(box.h) / 2) + double(box.h) / 2;
            if (fx) lx = double(box.w) - lx;
            if (fy) ly = double(box.h) - ly;
            const long long u = std::llround(lx * kx * 65536.0) + du * px,
                            v = std::llround(ly * ky * 65536.0);
            // The range is half open, so a centre exactly on the far edge is left out. The cast
            // applies before the shift, which keeps the limit in 64 bits.
            if (u < 0 || u >= (long long)src.w << 16 || v < 0 || v >= (long long)src.h << 16) continue;
            std::uint32_t p;
            if (linear) {
                // Texel centres lie at half positions, so half a pixel is taken off: a sample
                // exactly on a centre then gets weight 0 for its neighbour.
                const long long su = u - 32768, sv = v - 32768;
                const int x0 = int(su >> 16), y0 = int(sv >> 16);
                const std::uint32_t wx = std::uint32_t(su >> 8) & 0xff, wy = std::uint32_t(sv >> 8) & 0xff;
                // Near an edge both neighbours become the same texel, so nothing outside src
                // bleeds in. For u = 10922, su is -21846 and x0 is -1, and both columns clamp to
                // 0.
                const int xa = std::clamp(x0, 0, src.w - 1), xb = std::clamp(x0 + 1, 0, src.w - 1);
                const int ya = std::clamp(y0, 0, src.h - 1), yb = std::clamp(y0 + 1, 0, src.h - 1);
                // Across first, then down: Mix cuts off fractions at every step, so another order
                // could give other values.
                p = Mix(Mix(texel(xa, ya), texel(xb, ya), wx), Mix(texel(xa, yb), texel(xb, yb), wx), wy);
            } else {
                p = texel(int(u >> 16), int(v >> 16));
            }
            const std::uint32_t a = Div255(Channel(p, 24) * m.a);
            // The pixel is premultiplied, so its colours take the tint and also the tint's alpha,
            // rounded after each. Opaque white under {250, 128, 64, 200} becomes 196, 100, 50 with
            // alpha 200.
            const std::uint32_t r = Div255(Div255(Channel(p, 16) * m.r) * m.a),
                                g = Div255(Div255(Channel(p, 8) * m.g) * m.a),
                                b = Div255(Div255(Channel(p, 0) * m.b) * m.a);
            if (a == 0) continue;
            std::uint32_t& d = target[std::size_t(py * tw + px)];
            // The source is already multiplied by its alpha, so only the target is scaled, by what
            // the source lets through.
            auto over = [&](std::uint32_t sc, int shift) {
                return sc + Div255(Channel(d, shift) * (255 - a));
            };
            d = 0xff000000u | (over(r, 16) << 16) | (over(g, 8) << 8) | over(b, 0);
        }
}

// The size of px is spelled out as 120 * 90, so it must change together with w and h. Target
// points into px and is valid only while the canvas keeps that storage.
struct Canvas {
    int w = 120, h = 90;
    std::vector<std::uint32_t> px = std::vector<std::uint32_t>(std::size_t(120 * 90), 0xff204060u);
    SdlPixelOps::Target Target() { return {px.data(), w, w, h}; }
};
} // namespace

TEST_CASE("scaled and turned pictures skip their empty parts without changing any pixel they draw") {
    const int w = 40, h = 30;
    auto plain = SdlImage::FromEngineRows(nullptr, w, h, Blob(w, h, false).data(), true);
    // The same blob, but the faint marks at both ends of each row leave no empty stretch there to
    // skip, which makes this drawing the yardstick for the plain one.
    auto marked = SdlImage::FromEngineRows(nullptr, w, h, Blob(w, h, true).data(), true);
    REQUIRE(plain);
    REQUIRE(marked);
    // An empty row is one whose first and end columns coincide.
    CHECK(plain->RowFirst(0) == plain->RowEnd(0)); // the top row is empty
    CHECK(marked->RowFirst(0) == 0);
    struct Case {
        SDL_FRect box;
        double angle;
        SDL_RendererFlip flip;
        bool linear;
    };
    const Case cases[] = {
        {{10, 5, 97, 71}, 0, SDL_FLIP_NONE, true},  // enlarged
        {{30, 20, 23, 17}, 0, SDL_FLIP_NONE, true}, // shrunk
        {{12.5f, 8.25f, 80, 60}, 0, SDL_FLIP_HORIZONTAL, true},
        {{12, 8, 80, 60}, 0, SDL_FLIP_VERTICAL, false},
        {{15, 10, 80, 60}, 23, SDL_FLIP_NONE, true},
    };
    for (const Case& c : cases) {
        CAPTURE(c.angle);
        CAPTURE(c.box.w);
        Canvas a, b;
        const SDL_Rect all{0, 0, a.w, a.h};
        SdlPixelOps::Transform(a.Target(), all, *plain, {0, 0, w, h}, c.box, c.angle, c.flip,
                               {255, 255, 255, 255}, c.linear);
        SdlPixelOps::Transform(b.Target(), all, *marked, {0, 0, w, h}, c.box, c.angle, c.flip,
                               {255, 255, 255, 255}, c.linear);
        // Away from the marked picture edges both must agree pixel for pixel.
        int compared = 0, differing = 0, drawn = 0;
        // Three picture pixels in target units, about 7.3 for the box 97 wide. It keeps the marked
        // columns, and the samples that blend them in, out of the comparison.
        const float margin = 3 * c.box.w / float(w);
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x) {
                const float cx = c.box.x + c.box.w / 2;
                if (std::abs(float(x) + 0.5f - cx) > c.box.w / 2 - margin && c.angle == 0) continue;
                // A turned box has slanting edges, so just the middle half of its width is
                // compared.
                if (c.angle != 0 && std::abs(float(x) + 0.5f - cx) > c.box.w / 4) continue;
                ++compared;
                const std::uint32_t pa = a.px[std::size_t(y * a.w + x)];
                differing += pa != b.px[std::size_t(y * a.w + x)];
                drawn += pa != 0xff204060u;
            }
        // Guards against passing on nothing: the narrowest box still compares 19 columns of 90
        // rows, and some of the pixels must differ from the background.
        CHECK(compared > 500);
        CHECK(drawn > 50);
        CHECK(differing == 0);
    }
}

TEST_CASE("an upright scaled or mirrored picture gives every pixel its definition gives it") {
    const int w = 37, h = 29;
    std::vector<std::uint8_t> rows(std::size_t(w) * std::size_t(h) * 4);
    for (std::size_t i = 0; i < rows.size(); i += 4) {
        // Colours and alphas all over, with empty stretches and opaque ones.
        const std::uint32_t k = std::uint32_t(i / 4) * 2654435761u;
        // The top four bits choose: 0 to 3 give an empty pixel, 12 to 15 an opaque one, and the
        // rest take their alpha from other bits.
        const std::uint8_t a = (k >> 28) < 4 ? 0 : (k >> 28) > 11 ? 255 : std::uint8_t(k >> 8);
        rows[i] = std::uint8_t(k >> 3);
        rows[i + 1] = std::uint8_t(k >> 13);
        rows[i + 2] = std::uint8_t(k >> 21);
        rows[i + 3] = a;
    }
    auto image = SdlImage::FromEngineRows(nullptr, w, h, rows.data(), true);
    REQUIRE(image);
    struct Case {
        SDL_Rect src;
        SDL_FRect box;
        SDL_RendererFlip flip;
        SDL_Color mod;
        bool linear;
    };
    const SDL_Color plain{255, 255, 255, 255}, tinted{250, 128, 64, 200};
    const Case cases[] = {
        {{0, 0, w, h}, {3, 2, 111, 83}, SDL_FLIP_NONE, plain, true},          // three times as large
        {{0, 0, w, h}, {7.25f, 5.5f, 19.5f, 13}, SDL_FLIP_NONE, plain, true}, // about half, off the grid
        {{5, 3, 20, 17}, {-9.5f, 1, 70, 90}, SDL_FLIP_NONE, tinted, true}, // part of it, past the left edge
        {{0, 0, w, h}, {10, 4, 80, 61}, SDL_FLIP_HORIZONTAL, plain, true},
        {{0, 0, w, h}, {10, 4, 80, 61}, SDL_FLIP_VERTICAL, tinted, true},
        {{2, 2, 30, 25}, {1, 1, 117, 88}, SDL_FLIP_NONE, plain, false},          // nearest
        {{0, 0, w, h}, {0.5f, 0.5f, 37.5f, 29.25f}, SDL_FLIP_NONE, plain, true}, // a hair larger
    };
    // Both sets of row kernels: the machine's wide ones, where it has them, and the SSE2 ones.
    for (const bool wide : {true, false})
        for (const Case& c : cases) {
            CAPTURE(wide);
            CAPTURE(c.box.w);
            CAPTURE(int(c.flip));
            // Where the call does not report the kernels asked for, the case is skipped, so a
            // machine without the wide ones runs just the SSE2 pass.
            if (SdlPixelOps::UseWideKernels(wide) != wide) continue;
            Canvas got, want;
            // Both canvases start from the same varied background, so a wrong blend or a stray
            // write shows up anywhere. The remainder stays below 0xffffff and leaves the alpha
            // byte at ff.
            for (std::size_t i = 0; i < got.px.size(); ++i)
                got.px[i] = want.px[i] = 0xff000000u | std::uint32_t(i * 40503u) % 0xffffffu;
            SdlPixelOps::Transform(got.Target(), {0, 0, got.w, got.h}, *image, c.src, c.box, 0, c.flip, c.mod,
                                   c.linear);
            ReferenceUpright(want.px, want.w, want.h, *image, c.src, c.box, c.flip, c.mod, c.linear);
            int differing = 0;
            for (std::size_t i = 0; i < got.px.size(); ++i)
                differing += got.px[i] != want.px[i];
            CHECK(differing == 0);
        }
    // The setting outlasts this test, so the wide kernels are asked for again.
    SdlPixelOps::UseWideKernels(true);
}

TEST_CASE("a copy blends each picture pixel over the target by its alpha, and fills blend by theirs") {
    const int w = 4, h = 1;
    // Opaque red, half-transparent green, transparent, and a faint blue.
    const std::vector<std::uint8_t> rows = {255, 0, 0, 255, 0, 255, 0, 128, 9, 9, 9, 0, 0, 0, 255, 64};
    auto image = SdlImage::FromEngineRows(nullptr, w, h, rows.data(), true);
    REQUIRE(image);
    CHECK_FALSE(image->Opaque());
    std::vector<std::uint32_t> px(8, 0xff808080u);
    const SdlPixelOps::Target t{px.data(), 8, 8, 1};
    // Lands on target pixels 2 to 5; pixel 1 must keep its grey.
    SdlPixelOps::Copy(t, {2, 0, 4, 1}, *image, 0, 0, {255, 255, 255, 255}, true);
    CHECK(px[1] == 0xff808080u);
    CHECK(px[2] == 0xffff0000u);
    CHECK(px[3] == 0xff40c040u); // (255*128 + 128*127) / 255 = 191.7, (128*127) / 255 = 63.7, rounded
    // The transparent pixel has colour 9, 9, 9, which must not leak into the target.
    CHECK(px[4] == 0xff808080u);
    CHECK(px[5] == 0xff6060a0u); // 128*191/255 = 96, (255*64 + 128*191) / 255 = 160
    // The same through the four- and eight-at-a-time paths: a row long enough for them.
    std::vector<std::uint8_t> many;
    for (int i = 0; i < 9; ++i)
        many.insert(many.end(), rows.begin(), rows.end());
    // 36 pixels are four groups of eight and one of four, so the eight-wide path also meets a
    // remainder.
    auto wide = SdlImage::FromEngineRows(nullptr, 36, 1, many.data(), true);
    for (const bool kernels : {true, false}) {
        if (SdlPixelOps::UseWideKernels(kernels) != kernels) continue;
        std::vector<std::uint32_t> row(36, 0xff808080u);
        SdlPixelOps::Copy({row.data(), 36, 36, 1}, {0, 0, 36, 1}, *wide, 0, 0, {255, 255, 255, 255}, true);
        for (int i = 0; i < 36; i += 4) {
            CAPTURE(i);
            CAPTURE(kernels);
            CHECK(row[std::size_t(i)] == 0xffff0000u);
            CHECK(row[std::size_t(i) + 1] == 0xff40c040u);
            CHECK(row[std::size_t(i) + 2] == 0xff808080u);
            CHECK(row[std::size_t(i) + 3] == 0xff6060a0u);
        }
    }
    SdlPixelOps::UseWideKernels(true);
    // A fill at alpha 64 over grey: (0*64 + 128*191) / 255 = 96 in red and green.
    std::vector<std::uint32_t> fill(9, 0xff808080u);
    // The fill colour is given unmultiplied. Blue becomes (255*64 + 128*191) / 255 = 160, the same
    // result as the faint blue pixel above. Nine pixels leave one over after a group of eight.
    SdlPixelOps::Fill({fill.data(), 9, 9, 1}, {0, 0, 9, 1}, {0, 0, 255, 64}, true);
    for (std::uint32_t p : fill)
        CHECK(p == 0xff6060a0u);
}

TEST_CASE("triangles sharing an edge blend each pixel once, in colours and in pictures") {
    std::vector<std::uint32_t> px(std::size_t(40 * 30), 0xff000000u);
    const SdlPixelOps::Target t{px.data(), 40, 40, 30};
    // A translucent square of two triangles, its diagonal through pixel centres.
    const SDL_Color c{255, 255, 255, 128};
    const SDL_Vertex quad[4] = {
        {{5, 5}, c, {0, 0}}, {{25, 5}, c, {1, 0}}, {{25, 25}, c, {1, 1}}, {{5, 25}, c, {0, 1}}};
    // Both triangles use corners 0 and 2, so the diagonal belongs to both and each pixel on it
    // must be drawn by exactly one.
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SdlPixelOps::Triangles(t, {0, 0, 40, 30}, quad, idx, 6, nullptr, true);
    int inside = 0, odd = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const std::uint32_t p = px[std::size_t(y * 40 + x)];
            // Right and bottom edges are excluded, which gives 20 * 20 = 400 pixels. One blend
            // over black gives 128; a second would give 128 + 64 = 192, and a gap would stay 0, so
            // both mistakes are counted.
            const bool in = x >= 5 && x < 25 && y >= 5 && y < 25;
            inside += in;
            odd += p != (in ? 0xff808080u : 0xff000000u);
        }
    CHECK(inside == 400);
    CHECK(odd == 0);
    // With a picture: its colours times the vertex colour, the same on both sides of the edge.
    const std::vector<std::uint8_t> rows = {200, 100, 50, 255};
    auto image = SdlImage::FromEngineRows(nullptr, 1, 1, rows.data(), true);
    std::fill(px.begin(), px.end(), 0xff000000u);
    const SDL_Color half{255, 255, 255, 128};
    SDL_Vertex textured[4];
    for (int i = 0; i < 4; ++i)
        textured[i] = {quad[i].position, half, quad[i].tex_coord};
    SdlPixelOps::Triangles(t, {0, 0, 40, 30}, textured, idx, 6, image.get(), false);
    // 200 * 128 / 255 rounds to 100, or 0x64; the other channels give 50 and 25. A second blend
    // would raise red to 150.
    CHECK(px[std::size_t(10 * 40 + 10)] == 0xff643219u); // 200, 100, 50 at half alpha over black
    // Column 10, row 20 lies below the diagonal, in the second triangle.
    CHECK(px[std::size_t(20 * 40 + 10)] == 0xff643219u);
    CHECK(px[std::size_t(15 * 40 + 15)] == 0xff643219u); // on the diagonal
}
