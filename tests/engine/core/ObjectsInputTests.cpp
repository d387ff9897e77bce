/*
 * Covers three separate things: cloning and searching objects, seeded random numbers, and touch
 * input with the mouse view derived from it. The object tests build a small tree and tell original
 * from clone by the numbers kept in its Counter components. The input test queues finger events
 * and then runs a frame, because queued events become visible only when a frame takes them in.
 */
#include <doctest/doctest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {
struct Counter : Behaviour {
    int value = 0;
    int awakes = 0;
    void Awake() override { ++awakes; }
};
} // namespace

TEST_CASE("Instantiate clones the hierarchy with its components at a position, and wakes the clone once") {
    Engine e;
    GameObject* root = GameObject::Create("butterfly");
    root->tag = "butterfly";
    root->AddComponent<Counter>()->value = 7;
    GameObject* wing = GameObject::Create("wing", root->transform());
    wing->transform()->SetLocalPosition({1, 0, 0});
    wing->AddComponent<Counter>()->value = 3;
    GameObject* hidden = GameObject::Create("hidden", root->transform());
    hidden->SetActive(false);

    GameObject* clone = Instantiate(*root, Vector3{5, 5, 0});
    REQUIRE(clone != root);
    CHECK(clone->name == "butterfly(Clone)");
    CHECK(clone->tag == "butterfly");
    CHECK(clone->GetComponent<Counter>()->value == 7);
    // Fields are copied (the count too), then the clone wakes once.
    CHECK(clone->GetComponent<Counter>()->awakes == root->GetComponent<Counter>()->awakes + 1);
    REQUIRE(clone->transform()->childCount() == 2);
    Transform* cloneWing = clone->transform()->GetChild(0);
    CHECK(cloneWing->gameObject()->GetComponent<Counter>()->value == 3);
    // The clone's root was placed at x = 5 and the wing keeps its local x of 1, which makes 6.
    CHECK(cloneWing->position().x == doctest::Approx(6));
    // The second child is the copy of "hidden": being switched off is copied too.
    CHECK_FALSE(clone->transform()->GetChild(1)->gameObject()->activeSelf());
    // Changing the clone leaves the original alone.
    clone->GetComponent<Counter>()->value = 1;
    CHECK(root->GetComponent<Counter>()->value == 7);

    // The clone's own Counter and its wing's. The one added next goes to the original only, as the
    // clone was made earlier.
    CHECK(clone->GetComponentsInChildren<Counter>().size() == 2);
    hidden->AddComponent<Counter>();
    // With false the inactive child is skipped, leaving root and wing; with true its new Counter
    // makes three.
    CHECK(root->GetComponentsInChildren<Counter>(false).size() == 2);
    CHECK(root->GetComponentsInChildren<Counter>(true).size() == 3);
    CHECK(GameObject::FindGameObjectsWithTag("butterfly").size() == 2);
    // Two active ones in the original and two in the clone; the hidden one makes five.
    CHECK(FindObjectsOfType<Counter>().size() == 4);
    CHECK(FindObjectsOfType<Counter>(true).size() == 5);
}

TEST_CASE("the same seed gives the same draws; ranges stay inside their bounds") {
    Random::InitState(42);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i)
        a.push_back(Random::Range(0, 5));
    Random::InitState(42);
    for (int i = 0; i < 50; ++i)
        CHECK(Random::Range(0, 5) == a[std::size_t(i)]);
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(-3, 4);
        // Whole numbers stop short of the upper bound, while fractions may reach it. The extra
        // parentheses are needed because doctest cannot take an && apart.
        CHECK((v >= -3 && v < 4));
        float f = Random::Range(0.5f, 0.75f);
        CHECK((f >= 0.5f && f <= 0.75f));
    }
    // An empty range gives its lower bound back.
    CHECK(Random::Range(3, 3) == 3);
}

TEST_CASE(
    "touch first: mouse button 0 follows the first finger; with multi-touch off a second finger is ignored") {
    Engine e;
    Input::QueueTouchDown(4, {10, 10});
    // The numbers 4 and 9 name fingers. GetTouch takes a position in the list instead, so finger 4
    // is touch 0 and finger 9 is touch 1.
    Input::QueueTouchDown(9, {50, 50});
    e.Frame(1.f / 60);
    CHECK(Input::GetMouseButtonDown(0));
    CHECK(Input::mousePosition() == Vector2{10, 10});
    CHECK(Input::touchCount() == 2);
    Input::QueueTouchMove(9, {60, 60}); // the second finger does not move the pointer
    Input::QueueTouchMove(4, {20, 10});
    e.Frame(1.f / 60);
    CHECK_FALSE(Input::GetMouseButtonDown(0));
    CHECK(Input::GetMouseButton(0));
    CHECK(Input::mousePosition() == Vector2{20, 10});
    CHECK(Input::GetTouch(0).phase == TouchPhase::Moved);
    // The second finger went from (50, 50) to (60, 60), and its own touch reports that although
    // the pointer does not.
    CHECK(Input::GetTouch(1).deltaPosition == Vector2{10, 10});
    Input::QueueTouchUp(4, {20, 10});
    e.Frame(1.f / 60);
    CHECK(Input::GetMouseButtonUp(0));
    CHECK_THROWS_AS(Input::GetTouch(5), EngineException);
    Input::QueueTouchUp(9, {60, 60});
    // One frame takes in the lifted finger; the list is checked for being empty after one more.
    e.Frame(1.f / 60);
    e.Frame(1.f / 60);
    CHECK(Input::touchCount() == 0);

    Input::SetMultiTouchEnabled(false);
    Input::QueueTouchDown(1, {5, 5});
    Input::QueueTouchDown(2, {7, 7});
    e.Frame(1.f / 60);
    CHECK(Input::touchCount() == 1);
}
