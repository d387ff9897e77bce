#include <doctest/doctest.h>

#include <random>
#include <string>
#include <vector>

#include "GateFixture.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

using namespace engine;
using namespace game;

namespace {
// A small child at the main menu: quick taps anywhere and on whatever is shown, the rate-us and
// privacy buttons most of all, the grown-up check's keys and cross whenever it is up, holds of
// up to five seconds and drags. Play is left alone (it leaves the menu), as is "yes, leave".
class Monkey {
  public:
    Monkey(GateFixture& fixture, unsigned seed) : f(fixture), rng(seed) {}

    int gatesOpened = 0, keyPresses = 0;

    void Act() {
        const bool wasOpen = ParentalGate::IsOpen();
        const int kind = Pick(100);
        if (kind < 30)
            Tap(RandomPoint());
        else if (kind < 50)
            TapShown({"RateUsButton", "PrivacyButton", "RateUsButton", "SettingButton", "ExitButton",
                      "ExitNoButton", "CrossButton", "MusicButton", "SoundButton"});
        else if (kind < 80)
            TapGate();
        else if (kind < 92)
            Hold(RandomPoint(), 1 + Pick(300));
        else
            Drag(RandomPoint(), RandomPoint());
        if (!wasOpen && ParentalGate::IsOpen()) ++gatesOpened;
        if (f.e.ActiveSceneName() != MainMenuFixture::kMenu) {
            f.Seconds(8); // a tap found Play: come back to the menu
            f.OpenMenuAndWait();
        }
    }

  private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    Vector2 RandomPoint() {
        for (;;) {
            Vector2 p{float(Pick(Screen::width())), float(Pick(Screen::height()))};
            if (!On("PlayButton", p) && !On("ExitYesButton", p)) return p;
        }
    }
    static bool On(const char* name, Vector2 p) {
        return GateFixture::Active(name) && GateFixture::ScreenRectOf(name).Contains(p);
    }

    void TapShown(const std::vector<const char*>& names) {
        const char* name = names[std::size_t(Pick(int(names.size())))];
        if (GateFixture::Active(name))
            Tap(GateFixture::ScreenRectOf(name).center());
        else
            Tap(RandomPoint());
    }
    void TapGate() {
        if (!ParentalGate::IsOpen()) return Tap(RandomPoint());
        const std::string key = "ParentalGateKey" + std::to_string(Pick(10));
        if (Pick(12) == 0)
            Tap(GateFixture::ScreenRectOf(ParentalGate::kCancelName).center());
        else if (GateFixture::Active(key)) {
            ++keyPresses;
            Tap(GateFixture::ScreenRectOf(key).center());
        } else
            Tap(RandomPoint());
    }
    void Tap(Vector2 p) { Hold(p, 1); }
    void Hold(Vector2 p, int frames) {
        Input::QueueMouseDown(p);
        f.Frames(frames);
        Input::QueueMouseUp(p);
        f.Frame();
    }
    void Drag(Vector2 from, Vector2 to) {
        Input::QueueMouseDown(from);
        f.Frame();
        for (int i = 1; i <= 10; ++i) {
            Input::QueueMouseMove(from + (to - from) * (float(i) / 10));
            f.Frame();
        }
        Input::QueueMouseUp(to);
        f.Frame();
    }

    GateFixture& f;
    std::mt19937 rng;
};
} // namespace

TEST_CASE("a child's random presses on the main menu never open a link") {
    GateFixture f;
    f.Menu();
    Monkey monkey(f, 20240611);
    for (int i = 0; i < 6000; ++i) {
        monkey.Act();
        REQUIRE_MESSAGE(f.device.openedUrls.empty(), "a link opened after " << i << " actions");
    }
    MESSAGE("gates opened: " << monkey.gatesOpened << ", keys pressed: " << monkey.keyPresses
                             << ", wrong answers: " << f.log.Count("grown-up check: wrong answer")
                             << ", minutes played: " << Time::realtimeSinceStartup() / 60);
    // The check was met often and answered at random; most of the time it rested after a wrong
    // answer, which is what keeps random presses out.
    CHECK(monkey.gatesOpened > 50);
    CHECK(monkey.keyPresses > 20);
    CHECK(f.log.Count("grown-up check: wrong answer") >= 5);
    CHECK_FALSE(f.log.Contains(LogLevel::Error, ""));
}
