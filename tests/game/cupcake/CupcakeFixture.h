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
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScenes.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/cupcake/CupCakeDeco.h"

namespace caketest {

using namespace engine;
using namespace game;

// The game's cupcake scene on a 1920x1080 screen, online (so a stray ad request would show),
// with recorded sound and a finger that taps objects by name, on the world or on the UI.
struct CupcakeFixture {
    Engine e;
    RecordingAudioBackend& audio = Audio::SetBackend(std::make_unique<RecordingAudioBackend>());
    LogCapture log;
    CupCakeDeco* deco = nullptr;

    CupcakeFixture() {
        Screen::SetSize(1920, 1080);
        Assets::SetRoot(PETAL_ASSET_DIR); // the art is read (for its size), so a missing file shows
        GameManager::ResetToDefaults();
        Application::DefaultServices().networkReachable = true;
        RegisterScenes(e);
        REQUIRE(e.LoadSceneNow(LoadingScene::SceneName(6)));
        Frame();
        deco = GameObject::Find("CupCakeDeco")->GetComponent<CupCakeDeco>();
        REQUIRE(deco);
    }
    ~CupcakeFixture() { GameManager::ResetToDefaults(); }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i)
            e.Frame(1.f / 60);
    }
    void Seconds(float s) { Frame(int(s * 60 + 0.5f)); }

    // Any object of the scene by name, shown or hidden.
    GameObject* Object(const std::string& name) const {
        for (GameObject* go : e.AllObjects())
            if (go->name == name) return go;
        FAIL("no object named " << name);
        return nullptr;
    }
    bool Shown(const std::string& name) const { return Object(name)->activeInHierarchy(); }
    bool Pressable(const std::string& name) const {
        const Collider2D* c = Object(name)->GetComponent<Collider2D>();
        REQUIRE(c);
        return c->isActiveAndEnabled();
    }

    // A press and release where a finger would touch the object: a UI element's rectangle or a
    // world control's collider.
    void Tap(const std::string& name) {
        GameObject* go = Object(name);
        Vector2 at;
        if (auto* rect = dynamic_cast<RectTransform*>(go->transform())) {
            at = rect->ScreenRect().center();
        } else {
            const Collider2D* c = go->GetComponent<Collider2D>();
            REQUIRE(c);
            const Vector2 world = c->bounds().center();
            const Vector3 screen = Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
            at = {screen.x, screen.y};
        }
        Input::QueueMouseDown(at);
        Frame();
        Input::QueueMouseUp(at);
        Frame();
    }
    // Panels slide in over a second.
    void Tap(const std::string& name, float thenWait) {
        Tap(name);
        Seconds(thenWait);
    }

    int Played(const char* clip) const { return audio.Count(AudioRecord::Kind::OneShot, clip); }
};

} // namespace caketest
