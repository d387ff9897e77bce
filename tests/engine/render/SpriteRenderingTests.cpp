/*
 * Checks, on small scenes built through World, what RenderQueue::Collect lists: draw order,
 * objects left out, corners and texture coordinates, mask data and camera culling. The lambda
 * given to World makes the objects; the tests then change them through pointers or
 * GameObject::Find and collect again, so a list must show the state at that call. The numbers rest
 * on 100 texture pixels to one world unit.
 */
#include <doctest/doctest.h>

#include "RenderFixture.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using rendertest::DrawOrder;
using rendertest::MakeSprite;
using rendertest::World;

namespace {
// Returns the renderer so that a caller can change one property or reach its object. A call makes
// a sprite of its own, so changing one sprite's rect leaves the others alone. Unscaled, the sprite
// is 1 x 1 unit around its position.
SpriteRenderer* AddSprite(Scene& s, const std::string& name, SortingLayer layer, int order,
                          Transform* parent = nullptr) {
    auto* r = s.CreateGameObject(name, parent)->AddComponent<SpriteRenderer>();
    r->sprite = MakeSprite(100, 100);
    r->sortingLayer = layer;
    r->sortingOrder = order;
    return r;
}

// Turning by 90 degrees leaves rounding errors, hence the tolerance. Approx scales it by 1 plus
// the larger magnitude, so an expected 0 still has room.
void CheckNear(Vector2 a, Vector2 b) {
    CHECK(a.x == doctest::Approx(b.x).epsilon(1e-4));
    CHECK(a.y == doctest::Approx(b.y).epsilon(1e-4));
}
} // namespace

TEST_CASE(
    "render: the draw list runs back to front by sorting layer, then order, then depth-first hierarchy") {
    World w([](Scene& s) {
        // The orders -50 and 99 work against their layers: were order compared first, front would
        // lead the list and back would end it.
        AddSprite(s, "front", SortingLayer::Foreground, -50);
        AddSprite(s, "back", SortingLayer::Background, 99);
        GameObject* c = AddSprite(s, "c", SortingLayer::Default, 0)->gameObject();
        AddSprite(s, "d", SortingLayer::Default, 0);
        // Created after d, but a child of c: depth first it comes before d.
        AddSprite(s, "e", SortingLayer::Default, 0, c->transform());
        AddSprite(s, "low", SortingLayer::Default, -1);
        AddSprite(s, "drag", SortingLayer::DragLayer, 0);
        AddSprite(s, "rest", SortingLayer::DefaultLayer, 3);
    });
    auto order = DrawOrder(RenderQueue::Collect());
    CHECK(order == std::vector<std::string>{"back", "low", "c", "e", "d", "rest", "drag", "front"});

    // The hierarchy order follows sibling changes.
    GameObject::Find("c")->transform()->SetParent(GameObject::Find("d")->transform());
    // c takes its own child e along, so the walk gives d, c, e where it gave c, e, d.
    order = DrawOrder(RenderQueue::Collect());
    CHECK(order == std::vector<std::string>{"back", "low", "d", "c", "e", "rest", "drag", "front"});
}

TEST_CASE("render: the sorting layers keep their names for logs and dumps, back to front") {
    std::vector<std::string> names;
    for (SortingLayer layer : SortingLayers::All) {
        names.emplace_back(SortingLayers::Name(layer));
        CHECK(SortingLayers::FromName(SortingLayers::Name(layer)) == layer);
    }
    CHECK(names ==
          std::vector<std::string>{"Background", "Default", "Default_Layer", "Drag_Layer", "Foreground"});
    CHECK_FALSE(SortingLayers::FromName("Dfault").has_value());
}

TEST_CASE("render: only enabled renderers on active objects with a drawable sprite are listed") {
    World w([](Scene& s) {
        // The control: each of the others below differs from it in one respect, so an extra name
        // in the list points to the rule that broke.
        AddSprite(s, "shown", SortingLayer::Default, 0);
        AddSprite(s, "disabled", SortingLayer::Default, 0)->SetEnabled(false);
        AddSprite(s, "hidden", SortingLayer::Default, 0)->gameObject()->SetActive(false);
        AddSprite(s, "noSprite", SortingLayer::Default, 0)->sprite = nullptr;
        AddSprite(s, "invalidArt", SortingLayer::Default, 0)->sprite =
            Sprite::Create(Texture2D::CreateInvalid("broken.svg"));
        AddSprite(s, "transparent", SortingLayer::Default, 0)->color = Color(1, 1, 1, 0);
    });
    CHECK(DrawOrder(RenderQueue::Collect()) == std::vector<std::string>{"shown"});
    // A clone draws too, and stops drawing when destroyed.
    GameObject* clone = Instantiate(*GameObject::Find("shown"), Vector3(1, 0, 0));
    CHECK(DrawOrder(RenderQueue::Collect()) == std::vector<std::string>{"shown", "shown(Clone)"});
    Destroy(clone);
    // The clone has to be gone once a frame has run, not at the Destroy call itself.
    w.engine.Frame(1.f / 60);
    CHECK(DrawOrder(RenderQueue::Collect()) == std::vector<std::string>{"shown"});
    GameObject::Find("shown")->SetActive(false);
    CHECK(RenderQueue::Collect().empty());
}

TEST_CASE("render: sprite corners and bounds follow pivot, scale, rotation, parents and flips") {
    SpriteRenderer* r = nullptr;
    World w([&](Scene& s) {
        GameObject* parent = s.CreateGameObject("parent");
        parent->transform()->SetLocalPosition({1, 0, 0});
        parent->transform()->SetLocalScale({2, 2, 1});
        r = AddSprite(s, "s", SortingLayer::Default, 0, parent->transform());
        auto tex = std::make_shared<Texture2D>(400, 200);
        r->sprite = Sprite::Create(tex, {0, 0});
        r->sprite->rect = {100, 50, 200, 100}; // 2 x 1 units, from the texture's middle
        r->transform()->SetLocalPosition({0, 1, 0});
        r->transform()->SetLocalScale({1, 0.5f, 1});
        r->transform()->SetLocalEulerZ(90);
    });
    // Local box (0,0)-(2,1), scaled to (2 x 0.5), turned 90 degrees, then doubled and moved.
    auto c = r->WorldCorners();
    // Corners run lower left, lower right, upper right, upper left of the sprite's own box. Corner
    // 1 shows the steps: (2, 0) keeps its place under the scale, turns to (0, 2), moves to (0, 3),
    // and the parent doubles it to (0, 6) and shifts it to (1, 6).
    CheckNear(c[0], {1, 2});
    CheckNear(c[1], {1, 6});
    CheckNear(c[2], {0, 6});
    CheckNear(c[3], {0, 2});
    Rect b = r->bounds();
    CHECK(b.x == doctest::Approx(0));
    CHECK(b.y == doctest::Approx(2));
    CHECK(b.width == doctest::Approx(1));
    CHECK(b.height == doctest::Approx(4));

    auto list = RenderQueue::Collect();
    REQUIRE(list.size() == 1);
    CHECK(list[0].sourceRect == Rect(100, 50, 200, 100));
    // The rect's edges over the texture's size: 100/400 and 50/200 give 0.25, 300/400 and 150/200
    // give 0.75.
    CheckNear(list[0].uvs[0], {0.25f, 0.25f});
    CheckNear(list[0].uvs[2], {0.75f, 0.75f});

    // A flip mirrors about the pivot: the source's left edge lands on the other side.
    r->transform()->SetLocalEulerZ(0);
    r->transform()->SetLocalScale({1, 1, 1});
    r->flipX = true;
    // The pivot lies at (1, 2) and the parent's doubling makes the box 4 x 2, so corner 1 goes
    // from x = 5 to 1 - 4 = -3.
    c = r->WorldCorners();
    CheckNear(c[0], {1, 2});
    CheckNear(c[1], {-3, 2});
    CheckNear(c[3], {1, 4});
    r->flipX = false;
    // flipX is off again, so only the vertical mirror shows: corner 3 goes from y = 4 to 2 - 2 =
    // 0.
    r->flipY = true;
    c = r->WorldCorners();
    CheckNear(c[1], {5, 2});
    CheckNear(c[3], {1, 0});
}

TEST_CASE("render: sprite masks clip the sprites in their range, inside or outside") {
    World w([](Scene& s) {
        auto* mask = s.CreateGameObject("mask")->AddComponent<SpriteMask>();
        mask->size = {2, 4};
        mask->transform()->SetLocalPosition({3, 0, 0});
        AddSprite(s, "inside", SortingLayer::Default, 0)->maskInteraction =
            SpriteMaskInteraction::VisibleInsideMask;
        AddSprite(s, "outside", SortingLayer::Default, 1)->maskInteraction =
            SpriteMaskInteraction::VisibleOutsideMask;
        AddSprite(s, "plain", SortingLayer::Default, 2);
        AddSprite(s, "otherLayer", SortingLayer::Foreground, 0)->maskInteraction =
            SpriteMaskInteraction::VisibleInsideMask;
    });
    auto list = RenderQueue::Collect();
    REQUIRE(DrawOrder(list) == std::vector<std::string>{"inside", "outside", "plain", "otherLayer"});
    CHECK(list[0].hasMask);
    // The 2 x 4 box is centred on the mask's position (3, 0), which puts its lower left corner at
    // (2, -2).
    CHECK(list[0].maskRect == Rect(2, -2, 2, 4));
    CHECK(list[0].maskInteraction == SpriteMaskInteraction::VisibleInsideMask);
    CHECK(list[1].hasMask);
    CHECK(list[1].maskInteraction == SpriteMaskInteraction::VisibleOutsideMask);
    CHECK_FALSE(list[2].hasMask);
    CHECK(list[3].hasMask);

    // A custom range (after Default 0, up to Default 1) leaves out order 0 and Foreground:
    // inside-only sprites with no mask are not drawn, outside-only ones are drawn whole.
    auto* mask = GameObject::Find("mask")->GetComponent<SpriteMask>();
    mask->isCustomRangeActive = true;
    mask->backSortingLayer = SortingLayer::Default;
    mask->backSortingOrder = 0;
    mask->frontSortingLayer = SortingLayer::Default;
    mask->frontSortingOrder = 1;
    list = RenderQueue::Collect();
    CHECK(DrawOrder(list) == std::vector<std::string>{"outside", "plain"});
    CHECK(list[0].hasMask);

    mask->frontSortingOrder = 0; // covers nothing now
    list = RenderQueue::Collect();
    REQUIRE(DrawOrder(list) == std::vector<std::string>{"outside", "plain"});
    // Back and front are both Default 0, and the back end is not part of the range, so outside
    // loses its mask but stays listed.
    CHECK_FALSE(list[0].hasMask);

    // A mask shaped by a sprite: its rectangle placed by the sprite's pivot.
    mask->isCustomRangeActive = false;
    // The sprite's size takes the place of the mask's own: 100 x 300 pixels are 1 x 3 units, with
    // the lower left corner on the mask's position.
    mask->sprite = MakeSprite(100, 300, {0, 0});
    list = RenderQueue::Collect();
    CHECK(list[0].maskRect == Rect(3, 0, 1, 3));
    mask->SetEnabled(false);
    CHECK(DrawOrder(RenderQueue::Collect()) == std::vector<std::string>{"outside", "plain"});
}

TEST_CASE("render: a camera leaves out what it cannot see, also when it renders into a texture") {
    Camera* cam = nullptr;
    Camera* square = nullptr;
    World w([&](Scene& s) {
        cam = s.CreateGameObject("cam")->AddComponent<Camera>();
        cam->gameObject()->tag = "MainCamera";
        square = s.CreateGameObject("square")->AddComponent<Camera>();
        // The texture gives this camera a 1:1 view in place of the screen's 16:9. The cameras are
        // otherwise set up alike, so only the narrower one loses side, whose left edge is at x =
        // 6.5.
        square->targetTexture = std::make_shared<Texture2D>(100, 100);
        AddSprite(s, "centre", SortingLayer::Default, 0);
        AddSprite(s, "side", SortingLayer::Default, 0)->transform()->SetLocalPosition({7, 0, 0});
        AddSprite(s, "far", SortingLayer::Default, 0)->transform()->SetLocalPosition({20, 0, 0});
    });
    Screen::SetSize(1280, 720);
    CHECK(DrawOrder(RenderQueue::Collect(cam->WorldRect())) == std::vector<std::string>{"centre", "side"});
    CHECK(DrawOrder(RenderQueue::Collect(square->WorldRect())) == std::vector<std::string>{"centre"});
    CHECK(RenderQueue::Collect().size() == 3);
    // The caller's list is reused.
    std::vector<RenderEntry> list(5);
    // Five default entries go in and two come out: the old contents are dropped, not added to.
    RenderQueue::Collect(cam->WorldRect(), list);
    CHECK(list.size() == 2);
}
