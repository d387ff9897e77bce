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
// record, settings in memory, offline. Everything it changed is put back when it goes.
struct GameFixture {
    int savedWidth = engine::Screen::width, savedHeight = engine::Screen::height;
    std::string savedRoot = engine::Assets::root;
    engine::Engine e;
    FakeAdClient ads;
    engine::RecordingAudioBackend audio;
    engine::RecordingAnalyticsClient analytics;
    engine::LogCapture log;
    engine::RecordingAppServices& device = engine::Application::DefaultServices();

    explicit GameFixture(int width = 1920, int height = 1080) {
        engine::Screen::width = width;
        engine::Screen::height = height;
        engine::Assets::root = PETAL_ASSET_DIR;
        engine::Assets::ClearCache();
        game::GameManager::ResetToDefaults();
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
    ~GameFixture() {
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
        engine::Assets::ClearCache();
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
