#pragma once
#include <doctest/doctest.h>

#include <string>

#include "../../services/FakeAdClient.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/services/Application.h"
#include "engine/services/analytics/AnalyticsClient.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/GameScenes.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/services/MobAdsNetwork.h"

namespace seltest {

using namespace engine;
using namespace game;

// The game's scenes on a 1920x1080 screen, with a started ad facade whose interstitial and
// rewarded video have loaded, recorded sound and analytics, and pointer taps by object name.
struct SelectionFixture {
    Engine e;
    FakeAdClient& ads = Ads::SetClient(std::make_unique<FakeAdClient>());
    RecordingAudioBackend& audio = Audio::SetBackend(std::make_unique<RecordingAudioBackend>());
    RecordingAnalyticsClient& analytics = Analytics::DefaultClient();
    LogCapture log;

    explicit SelectionFixture(bool online = true) {
        Screen::SetSize(1920, 1080);
        GameManager::ResetToDefaults();
        MobAdsNetwork::ResetForTests();
        Application::DefaultServices().networkReachable = online;
        RegisterScenes(e);
        e.RegisterScene("AdsHost", [](Scene& s) {
            auto* a = s.CreateGameObject("MobAdsNetwork")->AddComponent<MobAdsNetwork>();
            a->InterstitialIds = {"i0"};
            a->RewardedVideoId = "r0";
        });
        e.LoadSceneNow("AdsHost");
        MobAdsNetwork::instance->InitializeAds();
        ads.CompleteInit();
        ads.lastInterstitial->loaded = true;
        ads.lastRewarded->loaded = true;
    }
    ~SelectionFixture() {
        MobAdsNetwork::ResetForTests();
        GameManager::ResetToDefaults();
    }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i)
            e.Frame(1.f / 60);
    }
    void Seconds(float s) { Frame(int(s * 60 + 0.5f)); }
    // Opens a scene by its number and lets its behaviours start.
    void Open(int sceneNumber) {
        REQUIRE(e.LoadSceneNow(LoadingScene::SceneName(sceneNumber)));
        Frame();
    }

    // Any object of the loaded scenes by name, shown or hidden.
    GameObject* Object(const std::string& name) const {
        for (GameObject* go : e.AllObjects())
            if (go->name == name) return go;
        FAIL("no object named " << name);
        return nullptr;
    }
    template <class T> T* Get(const std::string& name) const {
        T* c = Object(name)->GetComponent<T>();
        REQUIRE(c);
        return c;
    }
    bool Shown(const std::string& name) const { return Object(name)->activeInHierarchy(); }
    bool Interactable(const std::string& name) const { return Get<Selectable>(name)->interactable; }

    // A press and release at the centre of a UI element, as a finger would.
    void Tap(const std::string& name) {
        auto* rect = dynamic_cast<RectTransform*>(Object(name)->transform());
        REQUIRE(rect);
        Vector2 at = rect->ScreenRect().center();
        Input::QueueMouseDown(at);
        Frame();
        Input::QueueMouseUp(at);
        Frame();
    }

    int EffectsPlayed() const { return audio.Count(AudioRecord::Kind::OneShot); }
    int Reports(const std::string& key, const std::string& value) const {
        int n = 0;
        for (auto& ev : analytics.events)
            for (auto& [k, v] : ev.parameters)
                if (k == key && v == value) ++n;
        return n;
    }
    // Frames until the loading screen has been asked for (at most `seconds`).
    bool LeavesWithin(float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            Frame();
            if (e.ActiveSceneName() == LoadingScene::kSceneName) return true;
        }
        return false;
    }
};

} // namespace seltest
