#pragma once
#include <doctest/doctest.h>

#include <map>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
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

// A fresh app for a menu test: every scene of the game registered, a hand-driven ad client, a
// recording audio backend, device services and analytics that record, settings in memory.
struct MenuFixture {
    int savedWidth = engine::Screen::width, savedHeight = engine::Screen::height;
    std::string savedRoot = engine::Assets::root;
    engine::Engine e;
    FakeAdClient ads;
    engine::RecordingAudioBackend audio;
    engine::RecordingAnalyticsClient analytics;
    engine::LogCapture log;
    engine::RecordingAppServices& device = engine::Application::DefaultServices();

    explicit MenuFixture(int width = 1920, int height = 1080) {
        engine::Screen::width = width;
        engine::Screen::height = height;
        engine::Assets::root = PETAL_ASSET_DIR; // drawings have their real sizes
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
    ~MenuFixture() {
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

    void Frame() { e.Frame(1.f / 60); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
    // Loads a scene and runs its first frame (Start).
    void Open(const std::string& scene) {
        REQUIRE(e.LoadSceneNow(scene));
        Frame();
    }

    static engine::GameObject* Object(const std::string& name) { return engine::GameObject::Find(name); }
    // Press and release on the middle of a UI element, as a finger would: whatever is on top
    // there gets the press.
    void Tap(const std::string& name) {
        engine::GameObject* go = Object(name);
        REQUIRE_MESSAGE(go, name << " is not an active object");
        auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
        REQUIRE_MESSAGE(rt, name << " is not a UI element");
        engine::Rect r = rt->ScreenRect();
        engine::Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
        engine::Input::QueueMouseDown(centre);
        Frame();
        engine::Input::QueueMouseUp(centre);
        Frame();
    }
    static bool Active(const std::string& name) { return Object(name) != nullptr; }
    static bool Interactable(const std::string& name) {
        engine::GameObject* go = Object(name);
        auto* s = go ? go->GetComponent<engine::Selectable>() : nullptr;
        return s && s->IsInteractable();
    }
    static float Volume(engine::GameObject* go, int index = 0) {
        REQUIRE(go);
        auto sources = go->GetComponents<engine::AudioSource>();
        REQUIRE(index < int(sources.size()));
        return sources[std::size_t(index)]->volume();
    }
    static float Volume(const std::string& name, int index = 0) { return Volume(Object(name), index); }

    // How many analytics events had this name, key and value.
    int Reports(const std::string& name, const std::string& key, const std::string& value) const {
        int n = 0;
        for (auto& ev : analytics.events)
            if (ev.name == name && ev.parameters == std::map<std::string, std::string>{{key, value}}) ++n;
        return n;
    }
};
