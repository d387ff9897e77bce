#pragma once
#include <doctest/doctest.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/makeover/MakeoverScript.h"
#include "game/masking/MyMasking.h"
#include "tests/game/GameFixture.h"

// A fresh app in the makeover (see GameFixture) with girl `girl`; the paint canvases get opaque
// stand-in pictures of their boxes. The pointer is driven through the engine's input queue.
struct MakeoverFixture : GameFixture {
    engine::Vector2 pointer;

    explicit MakeoverFixture(int girl = 0) {
        game::GameManager::girl_color = girl;
        game::GameManager::girlSelected = 3; // the activity's number, as the selection leaves it
    }

    void Open() {
        REQUIRE(e.LoadSceneNow("MakeUp Scene"));
        Frame();
    }
    game::MakeoverScript& M() {
        engine::Camera* cam = engine::Camera::main();
        REQUIRE(cam);
        auto* m = cam->GetComponent<game::MakeoverScript>();
        REQUIRE(m);
        return *m;
    }

    template <class Pred> bool Until(Pred done, float seconds = 5) {
        for (int i = 0; i < int(seconds * 60) && !done(); ++i)
            Frame();
        return done();
    }

    static engine::Vector2 ScreenOf(engine::Vector3 world) {
        return engine::Camera::main()->WorldToScreenPoint(world);
    }
    static engine::Vector3 Pos(engine::GameObject* go) {
        REQUIRE(go);
        return go->transform()->position();
    }
    static engine::Vector3 Centre(engine::GameObject* go) {
        REQUIRE(go);
        auto* c = go->GetComponent<engine::Collider2D>();
        engine::Vector2 p = c ? c->bounds().center() : engine::Vector2(go->transform()->position());
        return {p.x, p.y, 0};
    }
    static engine::GameObject* Tip(engine::GameObject* tool) {
        REQUIRE(tool);
        REQUIRE(tool->transform()->childCount() > 0);
        return tool->transform()->GetChild(0)->gameObject();
    }
    static engine::GameObject* Child(engine::GameObject* go, int i) {
        REQUIRE(go);
        REQUIRE(i < go->transform()->childCount());
        return go->transform()->GetChild(i)->gameObject();
    }

    void Press(engine::Vector3 world) {
        pointer = ScreenOf(world);
        engine::Input::QueueMouseDown(pointer);
        Frame();
    }
    void MoveTo(engine::Vector3 world) {
        pointer = ScreenOf(world);
        engine::Input::QueueMouseMove(pointer);
        Frame();
    }
    void Release() {
        engine::Input::QueueMouseUp(pointer);
        Frame();
    }
    // Takes a tool by its tip, so the tip then goes where the pointer goes.
    void Take(engine::GameObject* tool) { Press(Pos(Tip(tool))); }

    // Press and release on the middle of a UI element, through the fixture's pointer.
    void Tap(const std::string& name) {
        pointer = ScreenRectOf(name).center();
        engine::Input::QueueMouseDown(pointer);
        Frame();
        engine::Input::QueueMouseUp(pointer);
        Frame();
    }

    static engine::Color StarColour(game::MakeoverScript& m, int i) {
        return m.star[std::size_t(i)]->GetComponent<engine::Image>()->color;
    }
    static bool White(engine::Color c) { return c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1; }
    using GameFixture::Interactable;
    static bool Interactable(engine::GameObject* go) {
        auto* s = go ? go->GetComponent<engine::Selectable>() : nullptr;
        return s && s->interactable;
    }

    // Scene loaded, pop-up closed, the menu in: every item button collected and pressable.
    void OpenMenu() {
        Open();
        Seconds(2);
        Tap("PopUpCloseButton");
        REQUIRE(Until([&] { return M().State().content == 7; }));
        Frame();
    }
    // Item `i` chosen through its handler (items below the fold need no scroll) and arrived.
    void Bring(int i) {
        M().ContentPressed(i);
        REQUIRE(M().State().stop);
        REQUIRE(Until([&] { return !M().State().stop; }));
    }
};
