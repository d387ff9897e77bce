#include <doctest/doctest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/SdlImage.h"
#include "platform/sdl/SdlPixelOps.h"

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

struct Canvas {
    int w = 120, h = 90;
    std::vector<std::uint32_t> px = std::vector<std::uint32_t>(std::size_t(120 * 90), 0xff204060u);
    SdlPixelOps::Target Target() { return {px.data(), w, w, h}; }
};
} // namespace

TEST_CASE("scaled and turned pictures skip their empty parts without changing any pixel they draw") {
    const int w = 40, h = 30;
    auto plain = SdlImage::FromEngineRows(nullptr, w, h, Blob(w, h, false).data(), true);
    auto marked = SdlImage::FromEngineRows(nullptr, w, h, Blob(w, h, true).data(), true);
    REQUIRE(plain);
    REQUIRE(marked);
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
        const float margin = 3 * c.box.w / float(w);
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x) {
                const float cx = c.box.x + c.box.w / 2;
                if (std::abs(float(x) + 0.5f - cx) > c.box.w / 2 - margin && c.angle == 0) continue;
                if (c.angle != 0 && std::abs(float(x) + 0.5f - cx) > c.box.w / 4) continue;
                ++compared;
                const std::uint32_t pa = a.px[std::size_t(y * a.w + x)];
                differing += pa != b.px[std::size_t(y * a.w + x)];
                drawn += pa != 0xff204060u;
            }
        CHECK(compared > 500);
        CHECK(drawn > 50);
        CHECK(differing == 0);
    }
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
    SdlPixelOps::Copy(t, {2, 0, 4, 1}, *image, 0, 0, {255, 255, 255, 255}, true);
    CHECK(px[1] == 0xff808080u);
    CHECK(px[2] == 0xffff0000u);
    CHECK(px[3] == 0xff40c040u); // (255*128 + 128*127) / 255 = 191.7, (128*127) / 255 = 63.7, rounded
    CHECK(px[4] == 0xff808080u);
    CHECK(px[5] == 0xff6060a0u); // 128*191/255 = 96, (255*64 + 128*191) / 255 = 160
    // The same through the four-at-a-time path: a row long enough for it.
    std::vector<std::uint8_t> many;
    for (int i = 0; i < 9; ++i)
        many.insert(many.end(), rows.begin(), rows.end());
    auto wide = SdlImage::FromEngineRows(nullptr, 36, 1, many.data(), true);
    std::vector<std::uint32_t> row(36, 0xff808080u);
    SdlPixelOps::Copy({row.data(), 36, 36, 1}, {0, 0, 36, 1}, *wide, 0, 0, {255, 255, 255, 255}, true);
    for (int i = 0; i < 36; i += 4) {
        CAPTURE(i);
        CHECK(row[std::size_t(i) + 1] == 0xff40c040u);
        CHECK(row[std::size_t(i) + 3] == 0xff6060a0u);
    }
    // A fill at alpha 64 over grey: (0*64 + 128*191) / 255 = 96 in red and green.
    std::vector<std::uint32_t> fill(9, 0xff808080u);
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
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SdlPixelOps::Triangles(t, {0, 0, 40, 30}, quad, idx, 6, nullptr, true);
    int inside = 0, odd = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const std::uint32_t p = px[std::size_t(y * 40 + x)];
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
    CHECK(px[std::size_t(10 * 40 + 10)] == 0xff643219u); // 200, 100, 50 at half alpha over black
    CHECK(px[std::size_t(20 * 40 + 10)] == 0xff643219u);
    CHECK(px[std::size_t(15 * 40 + 15)] == 0xff643219u); // on the diagonal
}
