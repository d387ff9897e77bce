/*
 * Tests how a group of buttons is hidden and brought back, and how a sprite button passes a
 * message to another object. The lock tests share a scene with five buttons and lock or release
 * them in different orders; what a release shows depends on what was recorded before it. The
 * message test needs no scene: a small receiver writes down its calls, so their order and
 * arguments can be compared at the end.
 */
#include <doctest/doctest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/MyButton.h"

using namespace engine;
using game::EnableDisableItems;

namespace {
struct LockFixture {
    Engine e;
    EnableDisableItems* lock = nullptr;
    std::vector<GameObject*> b;
    LockFixture() {
        e.RegisterScene("S", [](Scene& s) {
            auto l = s.CreateGameObject("lock")->AddComponent<EnableDisableItems>();
            for (int i = 0; i < 5; ++i)
                l->buttons.push_back(s.CreateGameObject("b" + std::to_string(i)));
        });
        // The lock exists, and instance points at it, only once the scene is built, so loading
        // comes first. The plain pointers in b are usable only while this scene's objects live.
        e.LoadSceneNow("S");
        lock = EnableDisableItems::instance.Get();
        for (auto& r : lock->buttons)
            b.push_back(r.Get());
    }
    std::vector<bool> Visible() const {
        std::vector<bool> v;
        for (auto* g : b)
            v.push_back(g->activeSelf());
        return v;
    }
};
} // namespace

TEST_CASE("the lock restores exactly the buttons that were visible") {
    LockFixture f;
    f.b[1]->SetActive(false);
    f.b[3]->SetActive(false);
    f.lock->DisableInteractiveItems();
    CHECK(f.Visible() == std::vector<bool>{false, false, false, false, false});
    f.lock->EnableInteractiveItems();
    CHECK(f.Visible() == std::vector<bool>{true, false, true, false, true});
}

TEST_CASE("a double lock records every index; the next release shows nothing, the one after shows all") {
    LockFixture f;
    f.lock->DisableInteractiveItems();
    // All five are hidden by now, so this call records 0 to 4 as hidden before the lock. The first
    // release therefore leaves them hidden and drops the record; the second finds none and shows
    // everything.
    f.lock->DisableInteractiveItems();
    f.lock->EnableInteractiveItems();
    CHECK(f.Visible() == std::vector<bool>{false, false, false, false, false});
    f.lock->EnableInteractiveItems();
    CHECK(f.Visible() == std::vector<bool>{true, true, true, true, true});
}

TEST_CASE("a release without a lock shows every button, also those the scene hid") {
    LockFixture f;
    f.b[2]->SetActive(false);
    f.lock->EnableInteractiveItems();
    CHECK(f.Visible() == std::vector<bool>{true, true, true, true, true});
}

TEST_CASE("the scene's multi-touch setting is applied when it starts") {
    LockFixture f;
    f.lock->disableMultiTouch = true;
    // The flag is set before the first frame because the lock applies it when it starts.
    f.e.Frame(1.f / 60);
    CHECK_FALSE(Input::multiTouchEnabled());
}

namespace {
struct Receiver : Behaviour {
    std::vector<int> got;
    // -100 marks a call without an argument; no parameter sent here has that value.
    void Plain() { got.push_back(-100); }
    void WithInt(int v) { got.push_back(v); }
    bool CallMethod(std::string_view n, const int* a) override {
        static const MethodTable<Receiver> t{{"Plain", &Receiver::Plain}, {"WithInt", &Receiver::WithInt}};
        return t.Call(*this, n, a);
    }
};
} // namespace

TEST_CASE("a sprite button sends its message; only -1 means no argument") {
    Engine e;
    auto* target = GameObject::Create("target");
    auto* rec = target->AddComponent<Receiver>();
    auto* btn = GameObject::Create("btn")->AddComponent<game::MyButton>();
    btn->targetObject = target;
    btn->methodName = "WithInt";
    btn->parameterInt = 0;
    btn->OnMouseDown();
    btn->methodName = "Plain";
    btn->parameterInt = -1;
    btn->OnMouseDown();
    btn->methodName = "Missing";
    btn->OnMouseDown(); // no receiver: nothing happens
    CHECK(rec->got == std::vector<int>{0, -100});
}
