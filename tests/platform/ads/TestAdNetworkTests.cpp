/*
 * Drives TestAdNetwork through a real Engine, one simulated frame at a time. The tests create an
 * ad, connect counters to its signals, load it, run frames, show it and run frames again. That
 * order matters because answers arrive while frames run, not inside the call that asked for them.
 * Time is only the frames that Run steps through, so the delays and countdowns need no real
 * waiting. Network reachability is shared state in Application, which the fixture sets and puts
 * back.
 */
#include <doctest/doctest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/services/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/TestAdNetwork.h"

using namespace engine;
using platform::TestAdMode;
using platform::TestAdNetwork;

namespace {
// The engine is declared before the network because the network is built from it; members are
// destroyed in reverse, so the network also goes first.
struct AdNetFixture {
    Engine e;
    TestAdNetwork net;
    explicit AdNetFixture(TestAdMode mode = TestAdMode::Normal, float autoClose = 0)
        : net(e, {mode, autoClose}) {
        Screen::SetSize(1280, 720);
        // These services are reached through a static call and are not owned by the fixture, hence
        // the reset in the destructor; otherwise the next test would start online.
        Application::DefaultServices().networkReachable = true;
        e.RegisterScene("S",
                        [](Scene& s) { s.CreateGameObject("EventSystem")->AddComponent<EventSystem>(); });
        e.LoadSceneNow("S");
    }
    ~AdNetFixture() { Application::DefaultServices().networkReachable = false; }
    // Steps whole frames of 1/60 s, rounded to the nearest: 0.1 s is 6 frames and 3.3 s is 198.
    // Without the added half, a product just under a whole number would lose a frame.
    void Run(float seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i)
            e.Frame(1.f / 60);
    }
    // Press and release go into separate frames so that the UI sees a full click. The REQUIRE ends
    // the test when no close button exists, before the pointer is used.
    void TapClose() {
        GameObject* close = GameObject::Find("AdCloseButton");
        REQUIRE(close);
        Rect r = close->GetComponent<RectTransform>()->ScreenRect();
        Input::QueueMouseDown(r.center());
        e.Frame(1.f / 60);
        Input::QueueMouseUp(r.center());
        e.Frame(1.f / 60);
    }
};
} // namespace

TEST_CASE("start-up and loads answer after short delays, on the main loop; offline and no-fill loads fail") {
    struct Case {
        TestAdMode mode;
        bool online;
        std::string failure; // empty: fills
    };
    for (Case c : {Case{TestAdMode::Normal, true, ""}, Case{TestAdMode::NoFill, true, "No fill"},
                   Case{TestAdMode::Normal, false, "Network unreachable"}}) {
        AdNetFixture f(c.mode);
        // Has to come after the fixture is built, since its constructor sets the network
        // reachable.
        Application::DefaultServices().networkReachable = c.online;
        bool started = false;
        f.net.Initialize([&] { started = true; });
        // Initialize must return before its callback runs; the answer may come only in the frames
        // below.
        CHECK_FALSE(started);
        f.Run(1);
        CHECK(started);
        auto inter = f.net.CreateInterstitial("unit");
        std::string failed;
        int loaded = 0;
        auto c1 = inter->onAdLoaded.Connect([&] { ++loaded; });
        auto c2 = inter->onAdFailedToLoad.Connect([&](const std::string& m) { failed = m; });
        inter->Load({});
        CHECK(loaded == 0);
        f.Run(1);
        // In the filling case no failure is reported, so the text stays empty and equals the empty
        // expectation.
        CHECK(failed == c.failure);
        CHECK(inter->IsLoaded() == c.failure.empty());
    }
}

TEST_CASE("an interstitial covers the screen, holds the game's input and closes through AdCloseButton") {
    AdNetFixture f;
    auto inter = f.net.CreateInterstitial("unit");
    int closed = 0;
    auto c = inter->onAdClosed.Connect([&] { ++closed; });
    inter->Load({});
    f.Run(1);
    inter->Show();
    f.Run(0.1f);
    CHECK(f.net.OverlayOpen());
    CHECK(GameObject::Find("AdCloseButton") != nullptr);
    Input::QueueMouseDown({100, 100});
    f.e.Frame(1.f / 60);
    CHECK_FALSE(Input::GetMouseButtonDown(0)); // the game does not see the press
    // Lets the button go again, so that TapClose starts from a fresh press.
    Input::QueueMouseUp({100, 100});
    f.e.Frame(1.f / 60);
    f.TapClose();
    f.Run(0.1f);
    CHECK(closed == 1);
    CHECK_FALSE(f.net.OverlayOpen());
    CHECK(GameObject::Find("AdCloseButton") == nullptr);
    // The same press as before now reaches the game, which shows that the hold on input ended with
    // the overlay.
    Input::QueueMouseDown({100, 100});
    f.e.Frame(1.f / 60);
    CHECK(Input::GetMouseButtonDown(0));
    Input::QueueMouseUp({100, 100});
    f.e.Frame(1.f / 60);
}

TEST_CASE("a rewarded video earns only at the end of its countdown; an early close earns nothing") {
    for (bool watch : {false, true}) {
        AdNetFixture f;
        auto video = f.net.CreateRewarded("unit");
        int earned = 0, closed = 0;
        auto c1 = video->onUserEarnedReward.Connect([&] { ++earned; });
        auto c2 = video->onAdClosed.Connect([&] { ++closed; });
        video->Load({});
        f.Run(1);
        REQUIRE(video->IsLoaded());
        video->Show();
        // 198 frames outlast the countdown and 60 do not; the close button can be tapped in both
        // cases, so only the reward differs.
        f.Run(watch ? 3.3f : 1.f);
        f.TapClose();
        f.Run(0.1f);
        CHECK(earned == (watch ? 1 : 0));
        CHECK(closed == 1);
        CHECK_FALSE(video->IsLoaded()); // a shown video is used up
    }
}

TEST_CASE("fail-show mode: both full-screen kinds report a failed show; headless ads close themselves") {
    {
        AdNetFixture f(TestAdMode::FailShow);
        auto video = f.net.CreateRewarded("unit");
        auto inter = f.net.CreateInterstitial("unit");
        std::string videoWhy, interWhy;
        int opened = 0;
        auto c1 = video->onAdFailedToShow.Connect([&](const std::string& m) { videoWhy = m; });
        auto c2 = inter->onAdFailedToShow.Connect([&](const std::string& m) { interWhy = m; });
        auto c3 = inter->onAdOpening.Connect([&] { ++opened; });
        video->Load({});
        inter->Load({});
        f.Run(1);
        // The load itself succeeds in this mode; it is the show that fails.
        REQUIRE(inter->IsLoaded());
        video->Show();
        inter->Show();
        CHECK(interWhy.empty()); // told on the network's next turn, as an SDK does
        f.Run(0.1f);
        CHECK_FALSE(videoWhy.empty());
        CHECK_FALSE(interWhy.empty());
        // A show that fails must not announce an opening first, or a game that pauses on opening
        // would react to an ad that never appeared.
        CHECK(opened == 0);
        CHECK_FALSE(inter->IsLoaded()); // used up
        CHECK_FALSE(f.net.OverlayOpen());
    }
    {
        // The second argument turns on self-closing, so there is no TapClose here: the 6 s run has
        // to bring both the reward and the close.
        AdNetFixture f(TestAdMode::Normal, 2);
        auto video = f.net.CreateRewarded("unit");
        int earned = 0, closed = 0;
        auto c1 = video->onUserEarnedReward.Connect([&] { ++earned; });
        auto c2 = video->onAdClosed.Connect([&] { ++closed; });
        video->Load({});
        f.Run(1);
        video->Show();
        f.Run(6);
        CHECK(earned == 1);
        CHECK(closed == 1);
    }
}

TEST_CASE("destroying an ad while its overlay is up releases the screen and later callbacks do nothing") {
    AdNetFixture f;
    auto inter = f.net.CreateInterstitial("unit");
    inter->Load({});
    f.Run(1);
    inter->Show();
    // Dropped straight after Show with no frame in between, so answers may still be waiting. The
    // 30 frames that follow give them the chance to fire.
    inter.reset();
    f.Run(0.5f);
    CHECK_FALSE(f.net.OverlayOpen());
    // Checked apart from the overlay, because a block left behind would keep input from the game
    // with nothing on screen to close.
    CHECK_FALSE(Input::blockedForGame());
}

TEST_CASE("every scheduled answer comes once: small and large callbacks, before and after start-up") {
    // A moved-from std::function is not always empty (libc++ keeps a small functor in it), so a
    // timer list that drops a due timer by testing its function would fire it again every frame.
    AdNetFixture f;
    int first = 0, later = 0, loaded = 0, failed = 0;
    f.net.Initialize([&] { ++first; });
    f.Run(1);
    // A second Initialize, once start-up is done, must still answer its own callback.
    f.net.Initialize([&] { ++later; });
    auto inter = f.net.CreateInterstitial("unit");
    auto c1 = inter->onAdLoaded.Connect([&] { ++loaded; });
    auto c2 = inter->onAdFailedToLoad.Connect([&](const std::string&) { ++failed; });
    inter->Load({});
    // 120 frames give a timer that wrongly stays in the list many chances to fire again, which the
    // counts would show.
    f.Run(2);
    CHECK(first == 1);
    CHECK(later == 1);
    CHECK(loaded == 1);
    CHECK(failed == 0);
}
