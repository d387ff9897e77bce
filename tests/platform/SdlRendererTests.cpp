#include <doctest/doctest.h>

#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/platform/RendererFixture.h"

using namespace engine;
using rendertest::RendererFixture;

namespace {
// A w x h texture of one colour, 100 px a unit.
Texture2DPtr Solid(int w, int h, std::uint32_t rgba) {
    auto t = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel32(x, y, rgba);
    t->Apply();
    return t;
}

SpriteRenderer* Put(const char* name, Texture2DPtr t, Vector3 at, int order = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(std::move(t));
    sr->sortingOrder = order;
    return sr;
}

constexpr std::uint32_t kRed = 0xff0000ff, kGreen = 0xff00ff00, kBlue = 0xffff0000; // as PackRGBA lays them
} // namespace

TEST_CASE("sprites land where the camera puts them, later sorting orders on top") {
    RendererFixture f;
    // 200x200 px = 2 units = 36 screen px, centred 3 units right of the centre: x 196..232.
    Put("red", Solid(200, 200, kRed), {3, 0, 0}, 1);
    Put("green", Solid(200, 200, kGreen), {3.5f, 0, 0}, 0);
    CHECK(f.PixelAfterDraw(214, 90) == 0xff0000); // red over green where they overlap
    CHECK(f.Pixel(236, 90) == 0x00ff00);          // green alone further right
    CHECK(f.Pixel(150, 90) == 0x000000);          // background
    CHECK(f.Pixel(214, 70) == 0x000000);          // above the sprites (they span y 72..108)
}

TEST_CASE("rotation, flips and pivots are drawn as the transform says") {
    RendererFixture f;
    // Left half red, right half blue.
    auto t = std::make_shared<Texture2D>(200, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            t->SetPixel32(x, y, x < 100 ? kRed : kBlue);
    t->Apply();
    SpriteRenderer* sr = Put("halves", t, {0, 0, 0});
    CHECK(f.PixelAfterDraw(150, 90) == 0xff0000);
    CHECK(f.Pixel(170, 90) == 0x0000ff);
    sr->flipX = true;
    CHECK(f.PixelAfterDraw(150, 90) == 0x0000ff);
    CHECK(f.Pixel(170, 90) == 0xff0000);
    sr->flipX = false;
    // A quarter turn anticlockwise: the left (red) half goes to the bottom of the screen.
    sr->transform()->SetEulerZ(90);
    CHECK(f.PixelAfterDraw(160, 100) == 0xff0000);
    CHECK(f.Pixel(160, 80) == 0x0000ff);
    sr->transform()->SetEulerZ(0);
    // Pivot at the bottom-left corner: the picture starts at the object's position.
    sr->sprite->pivot = {0, 0};
    CHECK(f.PixelAfterDraw(162, 88) == 0xff0000);
    CHECK(f.Pixel(158, 88) == 0x000000);
}

TEST_CASE(
    "a rectangular sprite mask shows inside-mask sprites only inside it, outside-mask ones only outside") {
    RendererFixture f;
    SpriteRenderer* inside = Put("inside", Solid(400, 200, kRed), {-3, 0, 0});
    inside->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    SpriteRenderer* outside = Put("outside", Solid(400, 200, kGreen), {3, 0, 0});
    outside->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    // Without a mask, inside-only draws nothing and outside-only draws whole.
    CHECK(f.PixelAfterDraw(106, 90) == 0x000000);
    CHECK(f.Pixel(214, 90) == 0x00ff00);
    GameObject* m = GameObject::Create("mask");
    m->AddComponent<SpriteMask>()->size = {2, 4};
    m->transform()->SetPosition({-3, 0, 0});
    CHECK(f.PixelAfterDraw(106, 90) == 0xff0000); // inside the mask
    CHECK(f.Pixel(80, 90) == 0x000000);           // the red sprite's left end, outside the mask
    m->transform()->SetPosition({3, 0, 0});
    CHECK(f.PixelAfterDraw(214, 90) == 0x000000); // the green sprite is cut where the mask is
    CHECK(f.Pixel(190, 90) == 0x00ff00);
}

TEST_CASE("a texture is uploaded when first drawn and again only when its version changes") {
    RendererFixture f;
    auto t = Solid(100, 100, kRed);
    Put("a", t, {0, 0, 0});
    Put("b", t, {2, 0, 0});
    f.renderer->DrawFrame();
    const auto first = f.renderer->Uploads();
    CHECK(first == 1); // one texture, drawn twice
    for (int i = 0; i < 3; ++i) {
        f.e.Frame(1.f / 60);
        f.renderer->DrawFrame();
    }
    CHECK(f.renderer->Uploads() == first);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            t->SetPixel32(x, y, kGreen);
    t->Apply();
    CHECK(f.PixelAfterDraw(160, 90) == 0x00ff00);
    CHECK(f.renderer->Uploads() == first + 1);
}

TEST_CASE("the copy of a texture that is gone is let go within a few frames, not kept for seconds") {
    RendererFixture f;
    std::vector<SpriteRenderer*> shown;
    for (int i = 0; i < 20; ++i)
        shown.push_back(Put("photo", Solid(64, 36, kRed), {float(i % 5) - 2, float(i / 5) - 2, 0}));
    f.renderer->DrawFrame();
    CHECK(f.textures->Size() == 20);
    // Pictures a scrolling album lets go of: their textures go, the sprites stay.
    for (SpriteRenderer* sr : shown)
        sr->sprite = nullptr;
    for (int i = 0; i < 12; ++i) {
        f.e.Frame(1.f / 60);
        f.renderer->DrawFrame();
    }
    CHECK(f.textures->Size() == 0);
}

TEST_CASE("an invalid texture draws nothing and the rest of the frame still draws") {
    RendererFixture f;
    Put("bad", Texture2D::CreateInvalid("missing.svg"), {0, 0, 0}, 1);
    Put("good", Solid(100, 100, kBlue), {3, 0, 0});
    CHECK(f.PixelAfterDraw(160, 90) == 0x000000);
    CHECK(f.Pixel(214, 90) == 0x0000ff);
}

TEST_CASE("a camera renders into its target texture and the pixels come back bottom row first") {
    RendererFixture f;
    Put("top", Solid(1000, 500, kRed), {0, 2.5f, 0});
    Put("bottom", Solid(1000, 500, kBlue), {0, -2.5f, 0});
    GameObject* go = GameObject::Create("photo camera");
    auto* cam = go->AddComponent<Camera>();
    cam->targetTexture = std::make_shared<Texture2D>(64, 64);
    const auto before = cam->targetTexture->Version();
    REQUIRE(cam->Render());
    CHECK(cam->targetTexture->Version() > before);
    CHECK(cam->targetTexture->GetPixel32(32, 60) == kRed); // row 60 is near the top
    CHECK(cam->targetTexture->GetPixel32(32, 3) == kBlue);
}

TEST_CASE("a capture is drawn as painted, without a second copy, and again once its pixels change") {
    RendererFixture f;
    // Stripes of three colours, so a row or channel out of place shows.
    auto stripes = std::make_shared<Texture2D>(300, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            stripes->SetPixel32(x, y, (x / 20 + y / 30) % 3 == 0 ? kRed : (x / 20) % 2 ? kGreen : kBlue);
    stripes->Apply();
    Put("scene", stripes, {0, 0, 0});
    GameObject* go = GameObject::Create("photo camera");
    auto* cam = go->AddComponent<Camera>();
    Texture2DPtr shot = std::make_shared<Texture2D>(96, 54);
    cam->targetTexture = shot;
    REQUIRE(cam->Render());
    cam->targetTexture = nullptr;
    go->SetActive(false);
    // The same pixels in a texture of its own: what the print must look like.
    auto copy = std::make_shared<Texture2D>(96, 54, shot->GetRawTextureData());
    copy->Apply();

    SpriteRenderer* print = Put("print", shot, {0, 0, 0}, 5);
    print->transform()->SetLocalScale({3, 3, 1});
    const auto uploads = f.renderer->Uploads();
    f.Draw();
    CHECK(f.renderer->Uploads() == uploads); // the capture's own picture is drawn
    const std::vector<std::uint8_t> fromCapture = f.frame;
    print->sprite = Sprite::Create(copy);
    f.Draw();
    CHECK(f.renderer->Uploads() == uploads + 1);
    CHECK(f.frame == fromCapture);
    CHECK(f.Pixel(160, 90) != 0x000000);

    // Changed after the capture: drawn as it is now.
    print->sprite = Sprite::Create(shot);
    for (int y = 0; y < 54; ++y)
        for (int x = 0; x < 96; ++x)
            shot->SetPixel32(x, y, kGreen);
    shot->Apply();
    CHECK(f.PixelAfterDraw(160, 90) == 0x00ff00);
}

TEST_CASE("a camera with a see-through background renders its alpha through SDL") {
    RendererFixture f;
    Put("middle", Solid(200, 200, kRed), {0, 0, 0});
    GameObject* go = GameObject::Create("photo camera");
    auto* cam = go->AddComponent<Camera>();
    cam->backgroundColor = {0, 0, 0, 0};
    cam->targetTexture = std::make_shared<Texture2D>(64, 36);
    REQUIRE(cam->Render());
    CHECK(cam->targetTexture->GetPixel32(32, 18) == kRed);
    CHECK((cam->targetTexture->GetPixel32(2, 2) >> 24) == 0); // the corner shows nothing
}

TEST_CASE("texture filter modes: point keeps hard texel edges, bilinear blends them") {
    RendererFixture f;
    auto t = std::make_shared<Texture2D>(2, 1);
    t->SetPixel32(0, 0, kRed);
    t->SetPixel32(1, 0, kBlue);
    t->Apply();
    t->filterMode = FilterMode::Point;
    SpriteRenderer* sr = Put("pair", t, {0, 0, 0});
    sr->transform()->SetLocalScale({400, 400, 1}); // 8x4 units: 144 px across, x 88..232
    CHECK(f.PixelAfterDraw(155, 90) == 0xff0000);
    CHECK(f.Pixel(165, 90) == 0x0000ff);
    t->filterMode = FilterMode::Bilinear;
    std::uint32_t mid = f.PixelAfterDraw(160, 90);
    CHECK(mid != 0xff0000);
    CHECK(mid != 0x0000ff);
}

TEST_CASE("meshes draw their material's texture; lines and particles draw in their colours") {
    RendererFixture f;
    GameObject* canvas = GameObject::Create("paint");
    canvas->transform()->SetPosition({-4, 0, 0});
    canvas->AddComponent<MeshFilter>()->mesh = Mesh::Quad(2, 2); // 36x36 px around x 88
    auto paint = Solid(8, 8, kRed);
    auto material = std::make_shared<Material>();
    material->SetMainTexture(paint);
    canvas->AddComponent<MeshRenderer>()->material = material;
    CHECK(f.PixelAfterDraw(88, 90) == 0xff0000);
    CHECK(f.Pixel(60, 90) == 0x000000);
    // Painting: the texture changes, the next frame shows it after one upload.
    const auto uploads = f.renderer->Uploads();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            paint->SetPixel32(x, y, kGreen);
    paint->Apply();
    CHECK(f.PixelAfterDraw(88, 90) == 0x00ff00);
    CHECK(f.renderer->Uploads() == uploads + 1);

    GameObject* lineObj = GameObject::Create("line");
    auto* line = lineObj->AddComponent<LineRenderer>();
    line->SetPositions({{0, -3, 0}, {4, -3, 0}});
    line->SetWidth(0.5f);
    line->SetColor(Color(0, 0, 1, 1));
    CHECK(f.PixelAfterDraw(200, 144) == 0x0000ff); // y -3 is 54 px below the centre
    CHECK(f.Pixel(150, 144) == 0x000000);

    GameObject* fx = GameObject::Create("sparkles");
    fx->transform()->SetPosition({4, 3, 0});
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->sprite = Sprite::Create(Solid(10, 10, PackRGBA(255, 255, 0, 255)));
    ps->startSpeed = 0;
    ps->startSize = 1;
    ps->Emit(1);
    CHECK(f.PixelAfterDraw(232, 36) == 0xffff00);
}
