/*
 * Pins down when behaviours are called while scenes load, frames run, objects are hidden or
 * destroyed and scenes change, and how transforms combine. Recorder behaviours append their name
 * and callback to one shared list, which the tests compare with the exact order expected. The list
 * outlives each test, so a test that reads it clears it first, and clears it again to look at a
 * single step. Errors are seen from two sides: thrown inside Update they end up in the log, thrown
 * by a direct call they reach the test.
 */
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "engine/core/Checked.h"
#include "engine/core/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
std::vector<std::string> calls;

struct Recorder : Behaviour {
    std::string tagName = "r";
    void Awake() override { calls.push_back(tagName + ".Awake"); }
    void OnEnable() override { calls.push_back(tagName + ".OnEnable"); }
    void Start() override { calls.push_back(tagName + ".Start"); }
    void Update() override { calls.push_back(tagName + ".Update"); }
    void OnDisable() override { calls.push_back(tagName + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tagName + ".OnDestroy"); }
};

// The count goes up before the failing lookup, so it tells how many times Update was entered, not
// how many times it finished.
struct Thrower : Behaviour {
    int updates = 0;
    void Update() override {
        ++updates;
        std::vector<int> empty;
        (void)At(empty, 3, "test list");
    }
};
} // namespace

TEST_CASE(
    "a built scene wakes its behaviours after the builder has wired them, then starts them before Update") {
    Engine e;
    calls.clear();
    e.RegisterScene("A", [](Scene& s) {
        auto a = s.CreateGameObject("a")->AddComponent<Recorder>();
        a->tagName = "a"; // set after AddComponent: Awake must see it
        auto b = s.CreateGameObject("b")->AddComponent<Recorder>();
        b->tagName = "b";
        auto hidden = s.CreateGameObject("hidden");
        hidden->AddComponent<Recorder>()->tagName = "h";
        hidden->SetActive(false);
    });
    REQUIRE(e.LoadSceneNow("A"));
    CHECK(e.ActiveSceneName() == "A");
    // Nothing from "h": its object was switched off before the builder ended, so even Awake is
    // held back.
    CHECK(calls == std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"});
    calls.clear();
    e.Frame(1.f / 60);
    // Every Start comes before the first Update, so a behaviour's Update can rely on what another
    // one set up in Start.
    CHECK(calls == std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"});

    calls.clear();
    // OnDisable runs inside the SetActive call, without waiting for a frame, and Find then passes
    // over the inactive object.
    GameObject::Find("a")->SetActive(false);
    CHECK(calls == std::vector<std::string>{"a.OnDisable"});
    CHECK(GameObject::Find("a") == nullptr);

    calls.clear();
    // The hidden object wakes the first time it is shown.
    e.ActiveScene().Objects()[2]->SetActive(true);
    CHECK(calls == std::vector<std::string>{"h.Awake", "h.OnEnable"});
}

TEST_CASE("destroy is deferred to the end of the frame and empties every handle") {
    Engine e;
    calls.clear();
    e.RegisterScene("A", [](Scene& s) {
        auto parent = s.CreateGameObject("parent");
        parent->AddComponent<Recorder>()->tagName = "p";
        s.CreateGameObject("child", parent->transform())->AddComponent<Recorder>()->tagName = "c";
    });
    e.LoadSceneNow("A");
    GameObject* parent = GameObject::Find("parent");
    // A Ref turns false once its object is gone, so it can be tested after the frame; the raw
    // pointer must not be used by then.
    Ref<GameObject> parentRef = parent;
    Ref<Recorder> childRec = GameObject::Find("child")->GetComponent<Recorder>();
    Destroy(parent);
    CHECK(parentRef); // still there until the frame ends
    calls.clear();
    e.Frame(1.f / 60);
    CHECK_FALSE(parentRef);
    CHECK_FALSE(childRec);
    // Only the parent was passed to Destroy; the child goes with it.
    CHECK(e.ActiveScene().ObjectCount() == 0);
    // Going through an emptied Ref throws instead of reading freed memory.
    CHECK_THROWS_AS((void)childRec->tagName, EngineException);
    // Only the last four calls matter, as the frame still does its usual work before it destroys.
    // The whole tree is disabled first, then destroyed, parent before child in both passes.
    std::vector<std::string> tail(calls.end() - 4, calls.end());
    CHECK(tail == std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"});
}

TEST_CASE("a failing lookup ends only the step that made it") {
    Engine e;
    LogCapture log;
    e.RegisterScene("A", [](Scene& s) { s.CreateGameObject("t")->AddComponent<Thrower>(); });
    e.LoadSceneNow("A");
    auto t = GameObject::Find("t")->GetComponent<Thrower>();
    e.Frame(1.f / 60);
    e.Frame(1.f / 60);
    // The second frame entered Update again, so an exception does not switch the behaviour off.
    CHECK(t->updates == 2);
    // One report for each of the two frames.
    CHECK(log.Count("index 3 outside test list") == 2);
    CHECK(log.Contains(LogLevel::Error, "Update"));
    Transform* tr = t->transform();
    // No frame step surrounds this call, so the exception for the absent child reaches the caller.
    CHECK_THROWS_AS(tr->GetChild(0), EngineException);
}

TEST_CASE("scene loading: unknown names change nothing, loads happen at frame end, the event fires") {
    Engine e;
    LogCapture log;
    int loadedA = 0;
    e.RegisterScene("A", [](Scene& s) { s.CreateGameObject("inA"); });
    e.RegisterScene("B", [](Scene& s) { s.CreateGameObject("inB"); });
    // Adds 1 when the event carries "A" and 0 for another name.
    auto c = e.sceneLoaded.Connect([&](const std::string& n) { loadedA += n == "A"; });
    e.LoadSceneNow("A");
    // LoadSceneNow loads and fires the event before it returns.
    CHECK(loadedA == 1);
    // The unknown name is refused at the call itself, so the next frame has no load to carry out
    // and A stays.
    e.LoadScene("Nope");
    CHECK(log.Contains(LogLevel::Error, "\"Nope\" is not registered"));
    e.Frame(0.016f);
    CHECK(e.ActiveSceneName() == "A");
    e.LoadScene("B");
    CHECK(GameObject::Find("inA") != nullptr); // still A during this frame
    e.Frame(0.016f);
    CHECK(e.ActiveSceneName() == "B");
    CHECK(GameObject::Find("inA") == nullptr);
    CHECK(GameObject::Find("inB") != nullptr);
}

TEST_CASE("objects kept across loads survive and keep updating") {
    Engine e;
    calls.clear();
    e.RegisterScene("A", [](Scene& s) {
        auto keep = s.CreateGameObject("BGMusic");
        keep->AddComponent<Recorder>()->tagName = "m";
        DontDestroyOnLoad(keep);
    });
    e.RegisterScene("B", [](Scene&) {});
    e.LoadSceneNow("A");
    e.LoadSceneNow("B");
    REQUIRE(GameObject::Find("BGMusic") != nullptr);
    calls.clear();
    e.Frame(0.016f);
    // No frame ran while A was active, so Start was still owed; it is carried over the load and
    // comes before the first Update in B.
    CHECK(calls == std::vector<std::string>{"m.Start", "m.Update"});
}

TEST_CASE("transforms: world and local positions, parenting with and without keeping the world position") {
    Engine e;
    e.LoadSceneNow(""); // unregistered: stays in the empty start scene
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->transform()->SetLocalPosition({10, 0, 0});
    a->transform()->SetLocalScale({2, 2, 1});
    a->transform()->SetLocalEulerZ(90);
    b->transform()->SetPosition({10, 2, 0});
    // With true the world position is kept and the local one is worked out from the parent.
    b->transform()->SetParent(a->transform(), true);
    Vector3 p = b->transform()->position();
    CHECK(p.x == doctest::Approx(10));
    CHECK(p.y == doctest::Approx(2));
    Vector3 lp = b->transform()->localPosition();
    CHECK(lp.x == doctest::Approx(1)); // 2 world units up = 1 local unit along x after 90 degrees and scale 2
    CHECK(lp.y == doctest::Approx(0).epsilon(1e-5));
    // eulerZ is the world angle: it stays 0 although the new parent is turned by 90 degrees.
    CHECK(b->transform()->eulerZ() == doctest::Approx(0));

    GameObject* c = GameObject::Create("c");
    c->transform()->SetLocalPosition({1, 0, 0});
    // With false the local position is kept and the world one changes: (1, 0) scaled by 2 is (2,
    // 0), turned by 90 degrees is (0, 2), and added to a's (10, 0) gives (10, 2).
    c->transform()->SetParent(a->transform(), false);
    CHECK(c->transform()->position().y == doctest::Approx(2));
    CHECK(a->transform()->Find("c") == c->transform());
    // Children are kept in the order they were attached: b is 0 and c is 1, until the new sibling
    // index puts c in front.
    CHECK(a->transform()->GetChild(1) == c->transform());
    c->transform()->SetSiblingIndex(0);
    CHECK(a->transform()->GetChild(0) == c->transform());
    CHECK(GameObject::Find("a/b") == b);
    // A transform that is its own parent would make an endless chain, so the call throws.
    CHECK_THROWS_AS(c->transform()->SetParent(c->transform()), EngineException);
}
