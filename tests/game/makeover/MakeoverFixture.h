#pragma once
#include <doctest/doctest.h>

#include <functional>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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

    // The menu's visible window on screen.
    engine::Rect MenuView() {
        auto* view = dynamic_cast<engine::RectTransform*>(
            Child(Child(M().selectionScrollObject.Get(), 0), 0)->transform());
        REQUIRE(view);
        return view->ScreenRect();
    }
    // Drags the item menu, as a finger would, until menu button `i` is wholly in view.
    void ScrollMenuTo(int i) {
        const std::string name = "Item" + std::to_string(i);
        for (int drag = 0; drag < 6; ++drag) {
            const engine::Rect view = MenuView(), button = ScreenRectOf(name);
            if (button.y >= view.y && button.yMax() <= view.yMax()) return;
            const float dy = view.center().y - button.center().y;
            engine::Vector2 at = view.center();
            engine::Input::QueueMouseDown(at);
            Frame();
            for (int step = 1; step <= 12; ++step) {
                engine::Input::QueueMouseMove({at.x, at.y + dy * float(step) / 12});
                Frame();
            }
            engine::Input::QueueMouseUp({at.x, at.y + dy});
            Frame();
            Seconds(0.3f);
        }
        FAIL("menu button " << name << " never came into view");
    }
    // Item `i` chosen through its menu button, once the menu lets it be, and arrived.
    void Choose(int i) {
        const std::string name = "Item" + std::to_string(i);
        if (!M().State().firstTime && M().State().selectedIndex == i) { // on screen already
            REQUIRE(Until([&] { return !M().State().stop; }));
            return;
        }
        // The menu scrolls by itself once it has come in; a finger can drag it after that.
        REQUIRE(Until([&] { return Active("MenuArrowDown"); }, 8));
        REQUIRE(Until([&] { return Interactable(engine::GameObject::Find(name)) && !M().State().stop; }));
        ScrollMenuTo(i);
        Tap(name);
        REQUIRE(M().State().selectedIndex == i);
        REQUIRE(Until([&] { return !M().State().stop; }));
        Seconds(0.4f); // the shape picker slides in with the tray
    }
    // With a tool held by its tip: strokes over `region`'s box row by row, a small step a
    // frame, until `done` or a few sweeps have gone by.
    bool Scrub(engine::GameObject* region, const std::function<bool()>& done, int sweeps = 4) {
        auto* c = region->GetComponent<engine::Collider2D>();
        REQUIRE(c);
        const engine::Vector2 lo = c->bounds().min(), hi = c->bounds().max();
        for (int sweep = 0; sweep < sweeps; ++sweep)
            for (float y = hi.y - 0.05f; y >= lo.y; y -= 0.1f) {
                const bool right = int((hi.y - y) / 0.1f) % 2 == 0;
                for (float t = 0; t <= 1; t += 0.02f) {
                    const float x = right ? lo.x + (hi.x - lo.x) * t : hi.x - (hi.x - lo.x) * t;
                    MoveTo({x, y + (sweep % 2 ? 0.05f : 0), 0});
                    if (done()) return true;
                }
            }
        return done();
    }
    // Finishes item `item` as a player would: its menu button, a shape where it needs one,
    // its tool dragged over her face until its star's work is done, or its option chosen.
    void Finish(int item) {
        game::MakeoverScript& m = M();
        Choose(item);
        auto tool = [&](const char* tag, int nth) -> engine::GameObject* {
            for (const auto& t : m.objectsToDrag)
                if (t->CompareTag(tag) && nth-- == 0) return t.Get();
            FAIL("no tool tagged " << tag);
            return nullptr;
        };
        auto paint = [&](engine::GameObject* t, engine::GameObject* region,
                         const std::function<bool()>& done) {
            Take(t);
            REQUIRE(m.State().selectedItem == t);
            CHECK(Scrub(region, done));
            Release();
        };
        switch (item) {
        case 0:
            if (!m.State().eyelineShapeSelected) Tap("LinerShape1");
            paint(m.blushBrush.Get(), m.eyeLineObject.Get(), [&] { return m.State().eyelineApplied; });
            break;
        case 1: {
            engine::GameObject* brush = m.makeBrush.Get();
            Take(brush);
            MoveTo(Centre(m.makePallet[3].Get()));
            CHECK(Scrub(m.eyeMakeObject.Get(), [&] { return m.State().makeApplied; }));
            Release();
            break;
        }
        case 2:
            Tap("Lens" + std::to_string(m.State().gridPreviousIndex[2] == 1 ? 3 : 1));
            break;
        case 3:
            paint(tool("lipstickItem", 2), m.lipObjects[0].Get(), [&] { return m.State().lipstickApplied; });
            break;
        case 4:
            paint(tool("spoolieItem", 1), m.eyeBrowObject[std::size_t(m.State().gridPreviousIndex[1])].Get(),
                  [&] { return m.State().eyebrowApplied; });
            break;
        case 5:
            if (!m.State().eyelashShapeSelected) Tap("LashShape2");
            paint(tool("mascara", 0), m.eyelashObject.Get(), [&] { return m.State().eyelashApplied; });
            break;
        default:
            Tap("HairStyle" + std::to_string(m.State().gridPreviousIndex[4] == 2 ? 0 : 2));
            break;
        }
        Seconds(0.7f); // the star's tween
    }
};
