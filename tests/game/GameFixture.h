#pragma once
#include <doctest/doctest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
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
#include "tests/game/services/FakeAdClient.h"

// A fresh app for a scene test: every scene of the game registered, the drawings at their real
// sizes, a hand-driven ad client, a recording audio backend, device services and analytics that
// record, settings in memory, offline. All of it belongs to the fixture's engine, so nothing is
// left behind for the next test but the game's own statics, which it resets.
struct GameFixture {
    engine::Engine e;
    FakeAdClient& ads = engine::Ads::SetClient(std::make_unique<FakeAdClient>());
    engine::RecordingAudioBackend& audio =
        engine::Audio::SetBackend(std::make_unique<engine::RecordingAudioBackend>());
    engine::RecordingAnalyticsClient& analytics = engine::Analytics::DefaultClient();
    engine::LogCapture log;
    engine::RecordingAppServices& device = engine::Application::DefaultServices();

    explicit GameFixture(int width = 1920, int height = 1080) {
        engine::Screen::SetSize(width, height);
        engine::Assets::SetRoot(PETAL_ASSET_DIR);
        game::GameManager::ResetToDefaults();
        game::MobAdsNetwork::ResetForTests();
        game::RegisterScenes(e);
    }
    ~GameFixture() {
        game::MobAdsNetwork::ResetForTests();
        game::GameManager::ResetToDefaults();
    }
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    void Frame() { e.Frame(1.f / 60); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }

    static engine::Rect ScreenRectOf(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        REQUIRE_MESSAGE(go, name << " is not an active object");
        auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
        REQUIRE_MESSAGE(rt, name << " is not a UI element");
        return rt->ScreenRect();
    }
    // Press and release on the middle of a UI element, as a finger would: whatever is on top
    // there gets the press.
    void Tap(const std::string& name) {
        const engine::Vector2 centre = ScreenRectOf(name).center();
        engine::Input::QueueMouseDown(centre);
        Frame();
        engine::Input::QueueMouseUp(centre);
        Frame();
    }
    static bool Active(const std::string& name) { return engine::GameObject::Find(name) != nullptr; }
    static bool Interactable(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        auto* s = go ? go->GetComponent<engine::Selectable>() : nullptr;
        return s && s->IsInteractable();
    }
};
