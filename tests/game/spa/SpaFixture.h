#pragma once
#include <doctest/doctest.h>

#include <functional>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "game/spa/SpaScript.h"
#include "tests/game/GameFixture.h"

// A fresh app in the spa (see GameFixture) with girl `girl`. The pointer is driven through the
// engine's input queue in screen pixels, as a finger would.
struct SpaFixture : GameFixture {
    engine::Vector2 pointer;
    bool held = false;

    explicit SpaFixture(int girl = 0, int width = 1920, int height = 1080) : GameFixture(width, height) {
        game::GameManager::girl_color = girl;
    }

    // Loads the spa and runs its first frame (the spa's Start); `setUp` may change the scene's
    // settings before that frame.
    void Open(const std::function<void(game::SpaScript&)>& setUp = nullptr) {
        REQUIRE(e.LoadSceneNow("3. Spa Scene"));
        if (setUp) setUp(Spa());
        Frame();
    }
    game::SpaScript& Spa() {
        engine::Camera* cam = engine::Camera::main();
        REQUIRE(cam);
        game::SpaScript* spa = cam->GetComponent<game::SpaScript>();
        REQUIRE(spa);
        return *spa;
    }

    static engine::Vector2 ScreenOf(engine::Vector3 world) {
        return engine::Camera::main()->WorldToScreenPoint(world);
    }
    static engine::Vector3 WorldOf(engine::Vector2 screen) {
        engine::Vector3 w = engine::Camera::main()->ScreenToWorldPoint({screen.x, screen.y, 0});
        return {w.x, w.y, 0};
    }
    static engine::Vector3 Centre(engine::GameObject* go) {
        REQUIRE(go);
        auto* c = go->GetComponent<engine::Collider2D>();
        engine::Vector2 p = c ? c->bounds().center() : engine::Vector2(go->transform()->position());
        return {p.x, p.y, 0};
    }
    static engine::Vector3 Centre(const engine::Ref<engine::GameObject>& go) { return Centre(go.Get()); }

    // Pointer events, each followed by one frame.
    void PressAt(engine::Vector2 screen) {
        pointer = screen;
        held = true;
        engine::Input::QueueMouseDown(screen);
        Frame();
    }
    void MoveToScreen(engine::Vector2 screen) {
        pointer = screen;
        engine::Input::QueueMouseMove(screen);
        Frame();
    }
    void ReleaseHere() {
        held = false;
        engine::Input::QueueMouseUp(pointer);
        Frame();
    }
    void Press(engine::Vector3 world) { PressAt(ScreenOf(world)); }
    void MoveTo(engine::Vector3 world) { MoveToScreen(ScreenOf(world)); }
    // A straight move of the pointer in `frames` steps.
    void Glide(engine::Vector3 world, int frames) {
        engine::Vector2 from = pointer, to = ScreenOf(world);
        for (int i = 1; i <= frames; ++i)
            MoveToScreen(from + (to - from) * (float(i) / float(frames)));
    }

    // Press and release on the middle of a UI element, through the spa's own pointer.
    void Tap(const std::string& name) {
        PressAt(ScreenRectOf(name).center());
        ReleaseHere();
    }

    // The scene fades in, the pop-up scales in and game time stops; its close button then
    // brings the pimple remover up, and the first step goes live.
    void ClosePopUp() {
        Seconds(2);
        Tap("PopUpCloseButton");
        for (int i = 0; i < 180 && Spa().State().stop; ++i)
            Frame();
        REQUIRE_FALSE(Spa().State().stop);
    }
};
