/*
 * Follows the trip through the loading screen: a scene number goes in, the bar fills with game
 * time, ads may show halfway, and the target scene loads. The fixture registers the game's scenes,
 * starts the ad facade on a fake client with one ready interstitial, and steps frames of a
 * sixtieth of a second. Game settings, the ad facade and translations are global, so they are
 * reset around the tests that change them. The same screen also serves to check the fader and the
 * typewriter text.
 */
#include <doctest/doctest.h>

#include <set>
#include <string>

#include "../services/FakeAdClient.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameScenes.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/SceneTable.h"
#include "game/core/ScreenFader.h"
#include "game/services/MobAdsNetwork.h"

using namespace engine;
using namespace game;

namespace {
struct RouterFixture {
    Engine e;
    // Ads owns the client and the fixture keeps a reference to steer it. It has to be in place
    // before InitializeAds runs.
    FakeAdClient& ads = Ads::SetClient(std::make_unique<FakeAdClient>());
    LogCapture log;
    RouterFixture() {
        GameManager::ResetToDefaults();
        MobAdsNetwork::ResetForTests();
        RegisterScenes(e);
        // A facade that has started, with one interstitial loaded.
        e.RegisterScene("AdsHost", [](Scene& s) {
            auto* a = s.CreateGameObject("MobAdsNetwork")->AddComponent<MobAdsNetwork>();
            a->InterstitialIds = {"i0"};
        });
        e.LoadSceneNow("AdsHost");
        // The order matters: the facade asks to initialise, the fake completes that, and the
        // interstitial is marked as loaded last.
        MobAdsNetwork::instance->InitializeAds();
        ads.CompleteInit();
        ads.lastInterstitial->loaded = true;
    }
    ~RouterFixture() {
        MobAdsNetwork::ResetForTests();
        GameManager::ResetToDefaults();
    }
    LoadingScene* Loading() {
        GameObject* go = GameObject::Find("LoadingScene");
        return go ? go->GetComponent<LoadingScene>() : nullptr;
    }
    // Unlike Loading, this and Percent have no null check, so call them only while the loading
    // screen is active.
    Image* Bar() { return GameObject::Find("LoadingBar")->GetComponent<Image>(); }
    std::string Percent() { return GameObject::Find("PercentageText")->GetComponent<Text>()->text; }
    void Frame() { e.Frame(1.f / 60); }
    // The load happens at the end of a frame; the loading screen starts on the next one.
    void Enter(int number) {
        LoadingScene::LoadScene(number);
        Frame();
        Frame();
    }
};
} // namespace

TEST_CASE("LoadScene(0) fills the bar in about 3.3 s, shows 100% once full and then loads the main menu") {
    RouterFixture f;
    f.Enter(0);
    REQUIRE(f.e.ActiveSceneName() == "LoadingScene");
    CHECK(f.Loading()->objectiveText() == " LOADING\nPLEASE WAIT...");
    int frames = 0;
    int fullFrames = 0;
    // 600 frames is three times the expected length, so a bar that stalls fails the checks below
    // instead of hanging the run.
    while (f.e.ActiveSceneName() == "LoadingScene" && frames < 600) {
        f.Frame();
        ++frames;
        if (f.e.ActiveSceneName() == "LoadingScene" && f.Bar()->fillAmount() >= 1) {
            CHECK(f.Percent() == "100%");
            // The frame after the bar fills turns the fader to fade out.
            if (++fullFrames > 1) CHECK(ScreenFader::instance->direction() == 1);
        }
    }
    CHECK(f.e.ActiveSceneName() == "1. Main Menu Scene");
    // At 0.3 a second each frame adds 0.005, so 200 frames fill the bar; the tolerance allows
    // about 6 more or fewer.
    CHECK(frames == doctest::Approx(200).epsilon(0.03)); // 1 / 0.3 s at 60 frames a second
    CHECK(f.log.Count(".....................Loading The Desired Scene.....................") == 1);
}

TEST_CASE("the interstitial check fires once at the first frame at 50%; the home flag shows a second one") {
    RouterFixture f;
    GameManager::showAds = true;
    GameManager::showAdsOnHome = true;
    f.Enter(2);
    CHECK(f.Loading()->objectiveText() == " LOADING AD\nPLEASE WAIT...");
    // -1 stands for no ad yet, and replacing it ends the loop. Half the bar takes about 100
    // frames, so 150 are enough.
    float fillWhenShown = -1;
    for (int i = 0; i < 150 && fillWhenShown < 0; ++i) {
        float before = f.Bar()->fillAmount();
        f.Frame();
        if (f.ads.lastInterstitial->shows > 0) {
            fillWhenShown = f.Bar()->fillAmount();
            CHECK(before * 100 < 50);
        }
    }
    CHECK(fillWhenShown * 100 >= 50);
    // One show for each flag, both on the same frame; the 30 frames that follow confirm that the
    // cleared flags bring no third.
    CHECK(f.ads.lastInterstitial->shows == 2);
    CHECK_FALSE(GameManager::showAds);
    CHECK_FALSE(GameManager::showAdsOnHome);
    for (int i = 0; i < 30; ++i)
        f.Frame();
    CHECK(f.ads.lastInterstitial->shows == 2);
}

TEST_CASE("a home-button trip shows the plain text even with an interstitial due") {
    RouterFixture f;
    GameManager::showAdsOnHome = true;
    f.Enter(0);
    CHECK(f.Loading()->objectiveText() == " LOADING\nPLEASE WAIT...");
}

TEST_CASE(
    "a scene number without a scene logs an error and ends on the main menu, never on the loading screen") {
    RouterFixture f;
    LoadingScene::LoadScene(10);
    // 260 frames leave room beyond the roughly 200 the bar needs, so the trip has ended when the
    // active scene is checked.
    for (int i = 0; i < 260; ++i)
        f.Frame();
    CHECK(f.e.ActiveSceneName() == "1. Main Menu Scene");
    CHECK(f.log.Contains(LogLevel::Error, "scene number 10 has no scene"));
}

TEST_CASE("every scene of the table is where the loading screen goes with its number") {
    RouterFixture f;
    std::set<int> numbers;
    std::set<std::string> names;
    for (const SceneEntry& scene : SceneTable()) {
        CAPTURE(scene.name);
        // insert reports false for a value already present, so two table entries that share a
        // number or a name fail here.
        CHECK(numbers.insert(scene.number).second);
        CHECK(names.insert(scene.name).second);
        LoadingScene::LoadScene(scene.number);
        for (int i = 0; i < 260 && f.e.ActiveSceneName() != scene.name; ++i)
            f.Frame();
        CHECK(f.e.ActiveSceneName() == scene.name);
    }
    CHECK_FALSE(f.log.Contains(LogLevel::Error, "has no scene"));
}

TEST_CASE("a scene opens covered and is fully visible after 1.25 s of game time") {
    RouterFixture f;
    f.Enter(1);
    CHECK(ScreenFader::instance->alpha() > 0.95f);
    // The fader loses 0.8 a second, about 0.0133 a frame. Enter already ran the first step, so 73
    // more make 74 and leave about 0.013. It reaches 0 at step 75, and the second of the two later
    // frames is spare for rounding.
    for (int i = 0; i < 73; ++i)
        f.Frame();
    CHECK(ScreenFader::instance->alpha() > 0);
    f.Frame();
    f.Frame();
    CHECK(ScreenFader::instance->alpha() == 0);
}

TEST_CASE("the typewriter writes one letter per pause after 0.2 s") {
    RouterFixture f;
    f.Enter(0);
    Text* typed = GameObject::Find("LoadingText")->GetComponent<Text>();
    for (int i = 0; i < 12; ++i)
        f.Frame(); // 0.2 s
    // The text begins with a space, so that is the first character typed; the L follows one pause
    // later.
    CHECK(typed->text == " ");
    for (int i = 0; i < 18; ++i)
        f.Frame(); // 0.3 s more
    CHECK(typed->text == " L");
}

TEST_CASE("the typewriter types the translated words a whole letter at a time") {
    // The msgid has to match the loading text exactly, leading space and line break included, or
    // the lookup finds no translation.
    Localization::SetCatalogue("ru", Catalogue::Parse("msgid \"\"\n\" LOADING\\n\"\n\"PLEASE WAIT...\"\n"
                                                      "msgstr \" ЖДИ\"\n",
                                                      "ru.po"));
    RouterFixture f;
    f.Enter(0);
    Text* typed = GameObject::Find("LoadingText")->GetComponent<Text>();
    CHECK_FALSE(typed->translate); // it shows what it typed
    std::vector<std::string> seen;
    for (int i = 0; i < 60 * 2; ++i) {
        f.Frame();
        // Only changes are kept, so a step that cut a letter in two would appear as an extra
        // entry.
        if (seen.empty() || seen.back() != typed->text) seen.push_back(typed->text);
    }
    // Each step one more letter (two bytes each in Cyrillic), never half of one.
    CHECK(seen == std::vector<std::string>{"", " ", " Ж", " ЖД", " ЖДИ"});
    Localization::Reset();
}

TEST_CASE("the loading screen takes 3.3 s of game time to the target scene at any frame rate") {
    for (float fps : {30.f, 60.f, 144.f}) {
        RouterFixture f;
        LoadingScene::LoadScene(1);
        f.e.Frame(1.f / fps); // the load happens at the end of this frame
        // Time counts from after the load frame. At 30 frames a second the accepted range is about
        // 3.333 to 3.4 s: the fill time plus at most two frames, with a millisecond either way for
        // summing floats.
        float elapsed = 0;
        while (f.e.ActiveSceneName() != "2. Women Selection Scene" && elapsed < 10) {
            f.e.Frame(1.f / fps);
            elapsed += 1.f / fps;
        }
        CAPTURE(fps);
        // The bar is full after 1 / 0.3 s; the next frame requests the scene, loaded at its end.
        CHECK(elapsed >= 1 / 0.3f - 1e-3f);
        CHECK(elapsed <= 1 / 0.3f + 2.f / fps + 1e-3f);
    }
}
