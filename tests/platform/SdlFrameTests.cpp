/*
 * Draws a scene, changes it, draws again, and judges the outcome by pixels, by the count of pixels
 * painted or by the draw commands kept for the last frame. Partial and threaded painting are
 * checked by one pattern: draw, copy the frame, call ForgetFrame so that the next Draw paints
 * everything, then compare. GUI drawing is reached through static calls rather than the fixture,
 * so tests clear it with GUI::BeginFrame. The last test works on damage rectangles alone.
 */
#include <doctest/doctest.h>

#include "engine/render/GUI.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "platform/sdl/compositor/SdlDamage.h"
#include "platform/sdl/compositor/SdlDrawList.h"
#include "platform/sdl/jobs/SdlPaintPool.h"
#include "tests/platform/RendererFixture.h"

using namespace engine;
using platform::SdlDrawCommand;
using rendertest::RendererFixture;

namespace {
// Colour and alpha change across the picture, so any sampling slip shows in the pixels.
Texture2DPtr Gradient(int w, int h, bool withHoles) {
    auto t = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With holes, alpha climbs 7 per column and 3 per row and wraps at 256: it is 249 at
            // (33, 6) and 0 at (34, 6), so full transparency sits right beside near opacity.
            std::uint8_t a = withHoles ? std::uint8_t((x * 7 + y * 3) % 256) : 255;
            t->SetPixel32(x, y, PackRGBA(std::uint8_t(x * 255 / w), std::uint8_t(y * 255 / h), 90, a));
        }
    t->Apply();
    return t;
}

// The returned pointer lets a test alter the sprite between draws. On the 320x180 target one unit
// is 18 px, so a 100 px texture covers 18x18 px. Higher orders are drawn on top.
SpriteRenderer* Put(const char* name, Texture2DPtr t, Vector3 at, int order) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(std::move(t));
    sr->sortingOrder = order;
    return sr;
}

Texture2DPtr White() {
    auto t = std::make_shared<Texture2D>(1, 1);
    t->SetPixel32(0, 0, PackRGBA(255, 255, 255, 255));
    t->Apply();
    return t;
}

} // namespace

TEST_CASE("a frame painted only where it changed has the pixels of a frame painted whole") {
    RendererFixture f;
    SpriteRenderer* opaque = Put("opaque", Gradient(300, 200, false), {-3, 0, 0}, 0);
    SpriteRenderer* holes = Put("holes", Gradient(160, 120, true), {-2, 0.5f, 0}, 1);
    SpriteRenderer* turned = Put("turned", Gradient(120, 80, true), {2, 1, 0}, 2);
    SpriteRenderer* scaled = Put("scaled", Gradient(40, 30, true), {3, -2, 0}, 3);
    GameObject* lineObj = GameObject::Create("line");
    auto* line = lineObj->AddComponent<LineRenderer>();
    line->SetPositions({{-4, -3, 0}, {4, -2, 0}});
    line->SetWidth(0.3f);
    line->SetColor(Color(0.2f, 0.9f, 0.4f, 0.7f));
    auto white = White();

    // Each step changes a little of the scene the way a game does between frames.
    const std::function<void(int)> steps[] = {
        [&](int) {},
        [&](int i) {
            holes->transform()->SetPosition({-2.f + 0.37f * float(i), 0.5f, 0});
        },
        [&](int i) { turned->transform()->SetEulerZ(13.f * float(i)); },
        [&](int i) {
            scaled->transform()->SetLocalScale({1.f + 0.3f * float(i), 1.1f + 0.2f * float(i), 1});
        },
        [&](int i) { holes->color = Color(1, 0.8f, 0.6f, 0.2f * float(i % 5)); },
        [&](int) { holes->sortingOrder = holes->sortingOrder == 1 ? -1 : 1; }, // under or over `opaque`
        [&](int i) {
            line->SetPositions({{-4, -3, 0}, {4, -2.f + 0.2f * float(i), 0}});
        },
        [&](int) { opaque->flipX = !opaque->flipX; },
        [&](int i) {
            // A fade over the whole screen, and the frame after it without one.
            GUI::BeginFrame();
            // This step comes up for i = 1, 8, 10 and 17. Frames 8 and 10 queue a fade, at alpha
            // 0.15 and 0.45, and it stays queued until 17 clears it, so the steps in between also
            // run under a fade.
            if (i % 2 == 0) {
                GUI::SetColor(Color(0.1f, 0, 0.2f, 0.15f * float(i % 7)));
                GUI::SetDepth(10);
                GUI::DrawTexture({0, 0, 320, 180}, white);
                // A banner over the fade, as the ad network draws one.
                GUI::SetColor(Color(1, 0.9f, 0.2f * float(i % 3), 0.8f));
                GUI::SetDepth(0);
                GUI::DrawTexture({100, 0, 120, 16}, white);
            }
        },
    };
    int partial = 0, veiled = 0;
    for (int i = 0; i < 18; ++i) {
        CAPTURE(i);
        steps[std::size_t(i) % std::size(steps)](i);
        // A second change lands in the same frame. As 5 shares no factor with the nine steps, this
        // index reaches every step too, in another order: frame 2 pairs step 2 with step 4, while
        // frames 6 and 15 run step 6 twice.
        steps[std::size_t(i * 5 + 3) % std::size(steps)](i);
        f.Draw();
        const std::vector<std::uint8_t> retained = f.frame;
        partial += f.renderer->PixelsPainted() < 320 * 180;
        veiled += f.renderer->PaintedUnderVeil();
        // Without this the scene would count as unchanged, the second Draw would paint nothing,
        // and the pixels would be compared with themselves. It also means each later partial frame
        // builds on one painted whole.
        f.renderer->ForgetFrame();
        f.Draw();
        REQUIRE(f.renderer->PixelsPainted() == 320 * 180);
        int differing = 0;
        for (std::size_t k = 0; k < retained.size(); ++k)
            differing += retained[k] != f.frame[k];
        CHECK(differing == 0);
    }
    CHECK(partial > 9); // most frames really were painted in part
    CHECK(veiled > 0);
    GUI::BeginFrame();
}

TEST_CASE("painting in bands on several threads gives the pixels of one thread painting it all") {
    RendererFixture f(640, 360);
    for (int i = 0; i < 6; ++i) {
        // Opaque and holed pictures alternate, each turned 17 degrees further and a tenth fainter
        // than the last, so the bands must agree on straight, rotated and blended painting.
        SpriteRenderer* sr = Put("s", Gradient(200 + 40 * i, 150, i % 2 == 1),
                                 {-6.f + 2.3f * float(i), 0.3f * float(i), 0}, i);
        sr->transform()->SetEulerZ(17.f * float(i));
        sr->color = Color(1, 1, 1, 1 - 0.1f * float(i));
    }
    platform::SdlPaintPool& pool = platform::SdlPaintPool::Shared();
    pool.Limit(0);
    f.Draw();
    const std::vector<std::uint8_t> alone = f.frame;
    pool.Limit(3);
    // The scene has not changed, so without this the second Draw would paint nothing and the check
    // would pass whatever the threads did.
    f.renderer->ForgetFrame();
    f.Draw();
    CHECK(alone == f.frame);
}

TEST_CASE("an unchanged frame paints nothing; a moved sprite repaints where it was and where it is") {
    RendererFixture f;
    Put("still", Gradient(100, 100, false), {-4, 0, 0}, 0);
    SpriteRenderer* mover = Put("mover", Gradient(100, 100, true), {2, 0, 0}, 1); // 18x18 px
    f.Draw();
    f.Draw();
    CHECK(f.renderer->PixelsPainted() == 0);
    CHECK(f.renderer->Changed().empty());          // a window is sent nothing
    mover->transform()->SetPosition({2.5f, 0, 0}); // 9 px to the right
    f.Draw();
    const long long painted = f.renderer->PixelsPainted();
    // The old and new squares overlap by 9 px and together span 27 x 18 = 486 pixels. The bounds,
    // 324 and 660, leave room for rounded edges but not for a full repaint.
    CHECK(painted >= 18 * 18);
    CHECK(painted <= 30 * 22);
    // A window is sent just that, and all of the screen for a step of a fade.
    long long sent = 0;
    for (const SDL_Rect& r : f.renderer->Changed())
        sent += (long long)r.w * r.h;
    CHECK(sent == painted);
    for (float alpha : {0.5f, 0.6f}) {
        f.FadeOver(alpha);
        f.Draw();
    }
    REQUIRE(f.renderer->PaintedUnderVeil());
    REQUIRE(f.renderer->Changed().size() == 1);
    CHECK(f.renderer->Changed()[0].w == 320);
    CHECK(f.renderer->Changed()[0].h == 180);
    GUI::BeginFrame();
}

TEST_CASE("what cannot show is left out of the frame: transparent, hidden under opaque, off screen") {
    RendererFixture f;
    // A full-screen opaque background hides the clear under it.
    SpriteRenderer* bg = Put("bg", Gradient(1800, 1000, false), {0, 0, 0}, -10);
    SpriteRenderer* ghost = Put("ghost", Gradient(100, 100, false), {0, 0, 0}, 1);
    ghost->color = Color(1, 1, 1, 0);
    Put("away", Gradient(100, 100, false), {30, 0, 0}, 2);
    auto white = White();
    GUI::BeginFrame();
    GUI::SetColor(Color(0, 0, 0, 0)); // a fader after its fade-in
    GUI::DrawTexture({0, 0, 320, 180}, white);
    f.Draw();
    const auto& cmds = f.renderer->LastFrame().Commands();
    // The clear, three sprites and the fader were candidates. The background is 18 x 10 units, or
    // 324 x 180 px, so it covers the whole target and just its copy remains.
    REQUIRE(cmds.size() == 1);
    CHECK(cmds[0].kind == SdlDrawCommand::Kind::Copy);
    CHECK_FALSE(cmds[0].blend); // opaque art at full alpha replaces what is under it
    // The same fader at half alpha is one fill, blended.
    GUI::BeginFrame();
    GUI::SetColor(Color(0, 0, 0, 0.5f));
    GUI::DrawTexture({0, 0, 320, 180}, white);
    const std::uint32_t before = f.PixelAfterDraw(10, 10);
    REQUIRE(f.renderer->LastFrame().Commands().size() == 2);
    // Commands run from bottom to top: index 0 is still the background.
    const SdlDrawCommand& veil = f.renderer->LastFrame().Commands()[1];
    CHECK(veil.kind == SdlDrawCommand::Kind::Fill);
    CHECK(veil.blend);
    GUI::BeginFrame();
    f.Draw();
    CHECK(f.Pixel(10, 10) != before);
    bg->color = Color(1, 1, 1, 0.5f); // now it needs the clear under it
    f.Draw();
    CHECK(f.renderer->LastFrame().Commands().size() == 2);
}

TEST_CASE("two overlapping pictures that swap places are repainted where they overlap") {
    RendererFixture f;
    SpriteRenderer* red = Put("red", Gradient(200, 200, false), {0, 0, 0}, 1);
    red->color = Color(1, 0, 0, 1);
    SpriteRenderer* blue = Put("blue", Gradient(200, 200, false), {1, 0, 0}, 2);
    blue->color = Color(0, 0, 1, 1);
    // Red spans x 142 to 178 and blue 160 to 196, so 169 is the middle of the shared strip.
    const std::uint32_t before = f.PixelAfterDraw(169, 90); // in the overlap
    // Neither picture moves or changes colour, so the new order alone has to mark the overlap as
    // damaged.
    red->sortingOrder = 3;
    const std::uint32_t after = f.PixelAfterDraw(169, 90);
    CHECK(before != after);
    // Red's tint zeroes green and blue, so a zero low byte shows that the red picture is now on
    // top.
    CHECK((after & 0x0000ff) == 0);
}

TEST_CASE("damage regions merge only where one region costs less than two") {
    std::vector<SDL_Rect> regions;
    platform::SdlDamage::Add(regions, {0, 0, 10, 10});
    // One region costs 15 x 10 = 150 pixels, two cost 100 + 100.
    platform::SdlDamage::Add(regions, {5, 0, 10, 10}); // overlapping: the union is cheaper
    REQUIRE(regions.size() == 1);
    CHECK(regions[0].w == 15);
    platform::SdlDamage::Add(regions, {200, 100, 100, 100}); // far away: stays apart
    CHECK(regions.size() == 2);
    // The strip crosses the block over 100 x 20 pixels, yet one rectangle round both would cost
    // 300 x 100 = 30000 against 16000. Area simply adds the regions up, so the shared 2000 count
    // twice.
    platform::SdlDamage::Add(regions, {0, 150, 300, 20}); // a long strip across: apart too
    CHECK(regions.size() == 3);
    CHECK(platform::SdlDamage::Area(regions) == 150 + 10000 + 6000);
    // Successive squares lie 50 px across and 37 px down from each other, so joining two costs 58
    // x 45 = 2610 pixels against 128 apart. The list must still stay within twelve regions,
    // however scattered the damage is.
    for (int i = 0; i < 40; ++i)
        platform::SdlDamage::Add(regions, {i * 50 % 1900, i * 37 % 1000, 8, 8});
    CHECK(regions.size() <= 12);
}
