/*
 * Checks how a pointer press finds its way to OnMouseDown on an object in the world. A test places
 * buttons at chosen depths, projects a world point to the screen through the camera, queues the
 * mouse events and runs frames. The behaviours that hear the press add their names to a shared
 * list, which is compared with the expected one. Depth order, hidden objects, disabled behaviours,
 * a held pointer and a missing camera are covered.
 */
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "ContactWorld.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {
std::vector<std::string>& Presses() {
    static std::vector<std::string> names;
    return names;
}
struct PressLog : Behaviour {
    void OnMouseDown() override { Presses().push_back(name()); }
};

// A main camera looking at (2, 1) with a 1280 x 720 screen, and sprite-button-like boxes.
struct PressWorld : ContactWorld {
    Camera* camera = nullptr;
    PressWorld() {
        // The base constructor has already loaded the scene by now, so the camera is created in
        // it.
        Screen::SetSize(1280, 720);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition(Vector3(2, 1, -10));
        camera = cam->AddComponent<Camera>();
    }
    // The camera sits at z -10, so a smaller z is nearer to it: -1 lies in front of 0.
    GameObject* Button(const std::string& name, Vector2 at, float z, Vector2 size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3(at.x, at.y, z));
        go->AddComponent<BoxCollider2D>()->size = size;
        go->AddComponent<PressLog>();
        return go;
    }
    // Presses and releases at a world point; returns who heard the press.
    std::vector<std::string> Tap(Vector2 world) {
        Presses().clear();
        Vector3 screen = camera->WorldToScreenPoint(world);
        // Queued input takes effect when a frame runs. The release gets a frame of its own, so the
        // next Tap counts as a new press, not as the same one held.
        Input::QueueMouseDown({screen.x, screen.y});
        engine.Frame(1.f / 60);
        Input::QueueMouseUp({screen.x, screen.y});
        engine.Frame(1.f / 60);
        return Presses();
    }
};
} // namespace

TEST_CASE("a press calls OnMouseDown on the frontmost collider's object under the pointer") {
    PressWorld w;
    w.Button("panel", {2, 1}, 0, {6, 4});
    w.Button("near", {2, 1}, -1, {1, 1}); // nearer the camera than the panel
    w.Button("first", {4, 2}, 0, {1, 1});
    w.Button("second", {4, 2}, 0, {1, 1}); // same depth, made later: drawn on top
    GameObject* hidden = w.Button("hidden", {0, 0}, -5, {1, 1});
    hidden->SetActive(false);
    GameObject* quiet = w.Button("quiet", {0, 2}, -5, {1, 1});
    // The collider stays on, so the button still takes the press away from the panel behind it.
    quiet->GetComponent<PressLog>()->SetEnabled(false);

    struct Case {
        Vector2 world;
        std::vector<std::string> heard;
    };
    // The panel covers x from -1 to 5 and y from -1 to 3, so it lies under each point here except
    // (7, 1).
    const Case cases[] = {
        {{2, 1}, {"near"}},   {{1, 0}, {"panel"}},
        {{4, 2}, {"second"}}, {{0, 0}, {"panel"}}, // the hidden button lets the press through
        {{0, 2}, {}},                              // frontmost is the quiet button, whose behaviour is off
        {{7, 1}, {}},                              // nothing there
    };
    for (const Case& c : cases) {
        CAPTURE(c.world.x);
        CAPTURE(c.world.y);
        CHECK(w.Tap(c.world) == c.heard);
    }
    // The third collider is the panel, which also covers (4, 2); the list runs from front to back.
    CHECK(Physics2D::OverlapPointAll({4, 2}).size() == 3);
    CHECK(Physics2D::OverlapPointAll({4, 2})[0]->name() == "second");
    CHECK(Physics2D::OverlapPointAll({4, 2})[1]->name() == "first");
}

TEST_CASE("holding the pointer does not press again, and without a camera presses reach nothing") {
    PressWorld w;
    w.Button("button", {2, 1}, 0, {2, 2});
    Presses().clear();
    Vector3 screen = w.camera->WorldToScreenPoint(Vector3(2, 1, 0));
    Input::QueueMouseDown({screen.x, screen.y});
    for (int i = 0; i < 3; ++i)
        w.engine.Frame(1.f / 60);
    CHECK(Presses() == std::vector<std::string>{"button"});
    // Without this release the silence at the end could come from a button still held down, not
    // from the missing camera.
    Input::QueueMouseUp({screen.x, screen.y});
    w.engine.Frame(1.f / 60);

    Destroy(w.camera->gameObject());
    // Destroy takes effect at the end of a frame, so one has to pass before the press is queued.
    // The screen point was worked out earlier, while the camera still existed.
    w.engine.Frame(1.f / 60);
    Presses().clear();
    Input::QueueMouseDown({screen.x, screen.y});
    w.engine.Frame(1.f / 60);
    CHECK(Presses().empty());
}
