#pragma once
#include <doctest/doctest.h>

#include <functional>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/services/analytics/AnalyticsClient.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/GameScenes.h"
#include "game/core/GameManager.h"
#include "game/services/MobAdsNetwork.h"
#include "game/spa/SpaScript.h"
#include "tests/game/services/FakeAdClient.h"

// A fresh app in the spa: every scene registered, the drawings at their real sizes, a recording
// audio backend, device services and analytics that record. The pointer is driven through the
// engine's input queue in screen pixels, as a finger would.
struct SpaFixture {
    int savedWidth = engine::Screen::width, savedHeight = engine::Screen::height;
    std::string savedRoot = engine::Assets::root;
    engine::Engine e;
    FakeAdClient ads;
    engine::RecordingAudioBackend audio;
    engine::RecordingAnalyticsClient analytics;
    engine::LogCapture log;
    engine::RecordingAppServices& device = engine::Application::DefaultServices();
    engine::Vector2 pointer;
    bool held = false;

    explicit SpaFixture(int girl = 0, int width = 1920, int height = 1080) {
        engine::Screen::width = width;
        engine::Screen::height = height;
        engine::Assets::root = PETAL_ASSET_DIR;
        game::GameManager::ResetToDefaults();
        game::GameManager::girl_color = girl;
        game::MobAdsNetwork::ResetForTests();
        engine::Ads::SetClient(&ads);
        engine::Audio::SetBackend(&audio);
        engine::Analytics::SetClient(&analytics);
        engine::Application::SetServices(nullptr);
        device.ClearRecords();
        device.networkReachable = false;
        engine::StoredSettings::Close();
        game::RegisterScenes(e);
    }
    ~SpaFixture() {
        engine::StoredSettings::Close();
        game::MobAdsNetwork::ResetForTests();
        engine::Ads::SetClient(nullptr);
        engine::Audio::SetBackend(nullptr);
        engine::Analytics::SetClient(nullptr);
        game::GameManager::ResetToDefaults();
        engine::Time::timeScale = 1;
        engine::Screen::width = savedWidth;
        engine::Screen::height = savedHeight;
        engine::Assets::root = savedRoot;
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

    void Frame() { e.Frame(1.f / 60); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }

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

    static engine::Rect ScreenRectOf(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        REQUIRE_MESSAGE(go, name << " is not an active object");
        auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
        REQUIRE_MESSAGE(rt, name << " is not a UI element");
        return rt->ScreenRect();
    }
    // Press and release on the middle of a UI element.
    void Tap(const std::string& name) {
        engine::Rect r = ScreenRectOf(name);
        PressAt(r.center());
        ReleaseHere();
    }
    static bool Active(const std::string& name) { return engine::GameObject::Find(name) != nullptr; }
    static bool Interactable(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        auto* s = go ? go->GetComponent<engine::Selectable>() : nullptr;
        return s && s->IsInteractable();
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
