#include <doctest/doctest.h>

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/core/SceneKit.h"
#include "tests/game/makeover/MakeoverFixture.h"

using namespace engine;
using namespace game;

namespace {
using F = MakeoverFixture;

// The ad network's standard banner: a 760 x 96 strip of canvas units at the top centre, built
// in the scene's own canvas so it scales as the real one does.
Rect BannerRect(MakeoverScript& m) {
    REQUIRE(m.starBar);
    Transform* canvas = m.starBar->transform()->parent();
    REQUIRE(canvas->gameObject()->GetComponent<Canvas>());
    RectTransform* strip = kit::Rect("BannerProbe", canvas, kit::anchor::Top, {0, 0}, {760, 96}, {0.5f, 1});
    return strip->ScreenRect();
}

bool Ringed(GameObject* button) {
    for (Transform* child : button->transform()->Children())
        if (child->gameObject()->name == "ChosenRing") return child->gameObject()->activeSelf();
    return false;
}
bool Greyed(GameObject* button) {
    const Color c = button->GetComponent<Selectable>()->CurrentTint();
    return c.r < 1 || c.g < 1 || c.b < 1 || c.a < 1;
}
} // namespace

TEST_CASE("every spot the make-up goes on, every paint region and the top of her hair stay below the banner "
          "from 4:3 to 20:9") {
    struct Shape {
        int width, height;
    };
    const Shape shapes[] = {{1024, 768}, {1440, 1080}, {1280, 720}, {1920, 1080}, {2400, 1080}, {2532, 1170}};
    for (const Shape& s : shapes) {
        CAPTURE(s.width);
        CAPTURE(s.height);
        F f;
        Screen::SetSize(s.width, s.height);
        f.Open();
        const Rect banner = BannerRect(f.M());
        REQUIRE(banner.height > 0);
        int checked = 0;
        auto below = [&](const std::string& what, float left, float right, float top) {
            CAPTURE(what);
            ++checked;
            // Beside the strip is clear whatever the height; under it the part must be lower.
            if (right < banner.x || left > banner.xMax()) return;
            CHECK(top < banner.y);
        };
        GameObject* spots = GameObject::Find("FaceSpots");
        REQUIRE(spots);
        for (Transform* spot : spots->transform()->Children()) {
            const Vector2 p = F::ScreenOf(spot->position());
            below(spot->gameObject()->name, p.x, p.x, p.y);
        }
        for (GameObject* region : {f.M().eyeMakeObject.Get(), f.M().lipObjects.front().Get()}) {
            const auto* c = region->GetComponent<Collider2D>();
            REQUIRE(c);
            const Vector2 lo = F::ScreenOf({c->bounds().min().x, c->bounds().min().y, 0});
            const Vector2 hi = F::ScreenOf({c->bounds().max().x, c->bounds().max().y, 0});
            below(region->name, lo.x, hi.x, hi.y);
        }
        CHECK(checked >= 30);
        // And the view still reaches down to the table front the trays stand on.
        CHECK(F::ScreenOf({0, -6, 0}).y <= 1);
    }
}

TEST_CASE("the chosen option and the open item keep their colours and wear a ring; a frozen one is greyed") {
    F f(1);
    f.OpenMenu();
    MakeoverScript& m = f.M();
    f.Choose(6);
    GameObject* item6 = GameObject::Find("Item6");
    CHECK(Ringed(item6));
    CHECK_FALSE(Greyed(item6));
    CHECK_FALSE(F::Interactable(item6));

    f.Tap("HairStyle1");
    GameObject* chosen = GameObject::Find("HairStyle1");
    GameObject* other = GameObject::Find("HairStyle0");
    REQUIRE(chosen);
    REQUIRE(other);
    CHECK(GameManager::hairNumber == 1);
    CHECK_FALSE(F::Interactable(chosen));
    CHECK(Ringed(chosen));
    CHECK_FALSE(Greyed(chosen));
    CHECK(F::Interactable(other));
    CHECK_FALSE(Ringed(other));

    f.Tap("HairStyle2");
    CHECK_FALSE(Ringed(chosen));
    CHECK(F::Interactable(chosen));
    CHECK(Ringed(GameObject::Find("HairStyle2")));

    // Another item: its button takes the ring; while the trays change, the menu's other buttons
    // take no press and look it, the open one keeps its look.
    f.ScrollMenuTo(2);
    f.Tap("Item2");
    REQUIRE(m.State().stop);
    GameObject* item2 = GameObject::Find("Item2");
    GameObject* item0 = GameObject::Find("Item0");
    CHECK(Ringed(item2));
    CHECK_FALSE(Greyed(item2));
    CHECK_FALSE(Ringed(item6));
    CHECK_FALSE(F::Interactable(item0));
    CHECK(Greyed(item0));
    REQUIRE(f.Until([&] { return !m.State().stop; }));
    CHECK(Ringed(item2));
    CHECK_FALSE(Greyed(item6));
    CHECK(F::Interactable(item6));
}
