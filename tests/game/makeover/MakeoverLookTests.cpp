#include <doctest/doctest.h>

#include <string>

#include "tests/game/makeover/MakeoverFixture.h"

using namespace engine;
using namespace game;

namespace {
using F = MakeoverFixture;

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
