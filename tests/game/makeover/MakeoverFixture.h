#pragma once
#include <doctest/doctest.h>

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
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/GameScenes.h"
#include "game/core/GameManager.h"
#include "game/makeover/MakeoverScript.h"
#include "game/masking/MyMasking.h"
#include "game/services/MobAdsNetwork.h"
#include "tests/game/services/FakeAdClient.h"

// A fresh app in the makeover: every scene registered, the drawings at their real sizes (the
// paint canvases get opaque stand-in pictures of their boxes), a recording audio backend, device
// services and analytics that record. The pointer is driven through the engine's input queue.
struct MakeoverFixture {
    int savedWidth = engine::Screen::width, savedHeight = engine::Screen::height;
    std::string savedRoot = engine::Assets::root;
    engine::Engine e;
    FakeAdClient ads;
    engine::RecordingAudioBackend audio;
    engine::RecordingAnalyticsClient analytics;
    engine::LogCapture log;
    engine::RecordingAppServices& device = engine::Application::DefaultServices();
    engine::Vector2 pointer;

    explicit MakeoverFixture(int girl = 0) {
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
        engine::Assets::root = PETAL_ASSET_DIR;
        game::GameManager::ResetToDefaults();
        game::GameManager::girl_color = girl;
        game::GameManager::girlSelected = 3; // the activity's number, as the selection leaves it
        game::MobAdsNetwork::ResetForTests();
        engine::Ads::SetClient(&ads);
        engine::Audio::SetBackend(&audio);
        engine::Analytics::SetClient(&analytics);
        engine::Application::SetServices(nullptr);
        device.ClearRecords();
        device.networkReachable = false;
        engine::StoredSettings::Close();
        engine::Input::Reset();
        game::RegisterScenes(e);
    }
    ~MakeoverFixture() {
        engine::Input::Reset();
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

    void Frame() { e.Frame(1.f / 60); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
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

    void Tap(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        REQUIRE_MESSAGE(go, name << " is not an active object");
        auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
        REQUIRE(rt);
        pointer = rt->ScreenRect().center();
        engine::Input::QueueMouseDown(pointer);
        Frame();
        engine::Input::QueueMouseUp(pointer);
        Frame();
    }

    static engine::Color StarColour(game::MakeoverScript& m, int i) {
        return m.star[std::size_t(i)]->GetComponent<engine::Image>()->color;
    }
    static bool White(engine::Color c) { return c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1; }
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
