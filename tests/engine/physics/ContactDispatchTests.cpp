#include <doctest/doctest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "ContactWorld.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"

using namespace engine;

TEST_CASE("a trigger contact: enter and stay on its first step, stay while it lasts, exit when it ends") {
    ContactWorld w;
    GameObject* tool = w.Box("tool", {-5, 0}, {1, 1}, true);
    w.Box("patch", {0, 0}, {1, 1}, false, "dirt");
    CHECK(w.Frame().empty());

    tool->transform()->SetPosition(Vector3(0.9f, 0, 0));
    CHECK(w.Frame() == Lines{"tool enter patch(dirt)", "patch enter tool(Untagged)", "tool stay patch(dirt)",
                             "patch stay tool(Untagged)"});
    CHECK(w.Frame() == Lines{"tool stay patch(dirt)", "patch stay tool(Untagged)"});
    // Edges that just touch still count.
    tool->transform()->SetPosition(Vector3(1, 0, 0));
    CHECK(w.Frame() == Lines{"tool stay patch(dirt)", "patch stay tool(Untagged)"});

    tool->transform()->SetPosition(Vector3(1.01f, 0, 0));
    CHECK(w.Frame() == Lines{"tool exit patch(dirt)", "patch exit tool(Untagged)"});
    CHECK(w.Frame().empty());
    CHECK(Physics2D::ContactCount() == 0);
}

TEST_CASE("two solid colliders get one collision enter per contact and no trigger calls") {
    ContactWorld w;
    GameObject* butterfly = w.Box("butterfly", {0, 0}, {1, 1}, false, "butterfly");
    w.Box("border", {0.5f, 0}, {1, 4}, false);
    CHECK(w.Frame() == Lines{"butterfly collide border(Untagged)", "border collide butterfly(butterfly)"});
    CHECK(w.Frame().empty());
    CHECK(w.Frame().empty());
    butterfly->transform()->SetPosition(Vector3(5, 0, 0));
    CHECK(w.Frame().empty());
    butterfly->transform()->SetPosition(Vector3(0, 0, 0));
    CHECK(w.Frame() == Lines{"butterfly collide border(Untagged)", "border collide butterfly(butterfly)"});
}

TEST_CASE("a trigger contact ends with an exit to whichever side is still there") {
    struct Ending {
        const char* how;
        std::function<void(GameObject& tool, GameObject& patch)> apply;
        Lines exits;
    };
    const Ending endings[] = {
        {"moved apart",
         [](GameObject& t, GameObject&) { t.transform()->SetPosition(Vector3(9, 9, 0)); },
         {"tool exit patch(dirt)", "patch exit tool(Untagged)"}},
        // The disabled collider's own object is still active, so its behaviours hear it too.
        {"tool collider disabled",
         [](GameObject& t, GameObject&) { t.GetComponent<Collider2D>()->SetEnabled(false); },
         {"tool exit patch(dirt)", "patch exit tool(Untagged)"}},
        {"patch hidden", [](GameObject&, GameObject& p) { p.SetActive(false); }, {"tool exit patch(dirt)"}},
        {"tool's parent hidden",
         [](GameObject& t, GameObject&) { t.transform()->parent()->gameObject()->SetActive(false); },
         {"patch exit tool(Untagged)"}},
        {"patch destroyed", [](GameObject&, GameObject& p) { Destroy(&p); }, {"tool exit patch(dirt)"}},
        {"tool's parent destroyed",
         [](GameObject& t, GameObject&) { Destroy(t.transform()->parent()->gameObject()); },
         {"patch exit tool(Untagged)"}},
        {"patch collider destroyed, object kept",
         [](GameObject&, GameObject& p) { Destroy(p.GetComponent<Collider2D>()); },
         {"tool exit patch(dirt)", "patch exit tool(Untagged)"}},
    };
    for (const Ending& ending : endings) {
        CAPTURE(ending.how);
        ContactWorld w;
        GameObject* holder = GameObject::Create("holder");
        GameObject* tool = w.Box("tool", {0, 0}, {1, 1}, true, "Untagged", holder->transform());
        GameObject* patch = w.Box("patch", {0.5f, 0.5f}, {1, 1}, false, "dirt");
        REQUIRE(w.Frame().size() == 4);
        ending.apply(*tool, *patch);
        // A destroy lands at the end of the frame, so its exit comes one frame later.
        Lines seen;
        for (int i = 0; i < 3; ++i)
            for (const std::string& line : w.Frame())
                if (line.find(" stay ") == std::string::npos || !seen.empty()) seen.push_back(line);
        CHECK(seen == ending.exits);
        CHECK(Physics2D::ContactCount() == 0);
    }
}

TEST_CASE("clearing a trigger flag mid-contact ends the trigger contact and starts a collision") {
    ContactWorld w;
    w.Box("shower", {0, 0}, {1, 1}, false);
    GameObject* patch = w.Box("patch", {0.2f, 0}, {1, 1}, true, "dirt");
    w.Frame();
    patch->GetComponent<Collider2D>()->isTrigger = false;
    CHECK(w.Frame() == Lines{"shower collide patch(dirt)", "patch collide shower(Untagged)",
                             "shower exit patch(dirt)", "patch exit shower(Untagged)"});
    CHECK(w.Frame().empty());
}

TEST_CASE("leaving one of two patches: the stay on the other comes before the exit in the same step") {
    // The soap's contact sound stops on any exit and restarts on a stay; it must restart on the
    // step after the exit, not be stopped right after restarting.
    ContactWorld w;
    GameObject* soap = w.Box("soap", {0, 0}, {1, 1}, true);
    w.Box("left", {-0.6f, 0}, {1, 1}, false, "dirt");
    w.Box("right", {0.6f, 0}, {1, 1}, false, "dirt");
    w.Frame();
    soap->transform()->SetPosition(Vector3(1, 0, 0));
    CHECK(w.Frame() == Lines{"soap stay right(dirt)", "right stay soap(Untagged)", "soap exit left(dirt)",
                             "left exit soap(Untagged)"});
}

TEST_CASE("which colliders take part") {
    ContactWorld w;
    GameObject* a = w.Box("a", {0, 0}, {1, 1}, true);
    a->AddComponent<CircleCollider2D>(); // a second shape on the same object never pairs with the first
    GameObject* off = w.Box("off", {0, 0}, {1, 1}, true);
    off->GetComponent<Collider2D>()->SetEnabled(false);
    GameObject* hidden = w.Box("hidden", {0, 0}, {1, 1}, true);
    hidden->SetActive(false);
    CHECK(w.Frame().empty());

    // Two circles whose boxes overlap but whose shapes do not stay apart.
    GameObject* c1 = GameObject::Create("c1");
    c1->transform()->SetPosition(Vector3(10, 10, 0));
    c1->AddComponent<CircleCollider2D>()->isTrigger = true;
    c1->AddComponent<ContactLog>();
    GameObject* c2 = GameObject::Create("c2");
    c2->transform()->SetPosition(Vector3(10.8f, 10.8f, 0)); // 1.13 apart, radii 0.5 each
    c2->AddComponent<CircleCollider2D>();
    c2->AddComponent<ContactLog>();
    CHECK(w.Frame().empty());
    c2->transform()->SetPosition(Vector3(10.7f, 10.7f, 0)); // 0.99 apart
    CHECK(w.Frame().size() == 4);

    // A behaviour that is switched off hears nothing; the other side still does.
    c1->GetComponent<ContactLog>()->SetEnabled(false);
    CHECK(w.Frame() == Lines{"c2 stay c1(Untagged)"});
}

namespace {
// Misbehaves on its first contact: throws, and pulls colliders out from under the step.
struct Vandal : Behaviour {
    bool done = false;
    void OnTriggerEnter2D(Collider2D& other) override {
        if (done) return;
        done = true;
        Destroy(other.gameObject());
        if (auto* own = GetComponent<Collider2D>()) own->SetEnabled(false);
        GameObject::Find("bystander")->SetActive(false);
        GameObject* late = GameObject::Create("late");
        late->AddComponent<BoxCollider2D>()->isTrigger = true;
        late->AddComponent<ContactLog>();
        throw std::runtime_error("vandal");
    }
};
} // namespace

TEST_CASE("callbacks that throw, destroy, disable and hide colliders during delivery are safe") {
    ContactWorld w;
    LogCapture log;
    GameObject* vandal = w.Box("vandal", {0, 0}, {2, 2}, true);
    vandal->AddComponent<Vandal>();
    w.Box("victim", {0.5f, 0}, {1, 1}, false);
    w.Box("bystander", {-0.6f, 0}, {1, 1}, false);
    Lines first = w.Frame();
    CHECK(log.Contains(LogLevel::Error, "OnTriggerEnter2D: vandal"));
    // The step was worked out before delivery, so the rest of it still goes out; the
    // hidden bystander no longer hears anything.
    CHECK(first == Lines{"vandal enter victim(Untagged)", "victim enter vandal(Untagged)",
                         "vandal stay victim(Untagged)", "victim stay vandal(Untagged)",
                         "vandal enter bystander(Untagged)", "vandal stay bystander(Untagged)"});
    // Exits of contacts that came apart go first, then those of removed colliders.
    CHECK(w.Frame() == Lines{"vandal exit bystander(Untagged)", "vandal exit victim(Untagged)"});
    // The collider made during delivery joins at the next step; the disabled vandal does not meet it.
    CHECK(w.Frame().empty());
    CHECK(GameObject::Find("victim") == nullptr);
}

TEST_CASE("a collider with a broken transform is left out with one warning") {
    ContactWorld w;
    LogCapture log;
    GameObject* broken = w.Box("broken", {0, 0}, {1, 1}, true);
    broken->transform()->SetLocalScale(Vector3(NAN, 1, 1));
    w.Box("a", {3, 0}, {1, 1}, true);
    w.Box("b", {3.5f, 0}, {1, 1}, false);
    w.Box("c", {0.2f, 0}, {1, 1}, false);
    CHECK(w.Frame().size() == 4); // a and b only
    w.Frame();
    CHECK(log.Count("broken has no finite bounds") == 1);
    CHECK(Physics2D::OverlapPoint({0.2f, 0}) == GameObject::Find("c")->GetComponent<Collider2D>());
}
