/*
 * Runs short driver scripts against a live Engine and checks the exit code, the message and what
 * the scene saw. Each case builds a DriverFixture, whose Run parses the text under the name
 * "t.txt" and hands it to a ScriptDriver. The driver advances the game through
 * FakeHost::StepFrame, and PointerProbe records the mouse input that reaches a Behaviour's Update.
 * The probe's event list is static and outlives a fixture, so the fixture clears it before loading
 * its scene.
 */
#include <doctest/doctest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "platform/driver/ObjectLocator.h"
#include "platform/driver/ScriptDriver.h"

using namespace engine;
using platform::DriverResult;
using platform::DriverScript;
using platform::ScriptDriver;

namespace {
// Needs no window or real clock: a step is one engine frame of the fixed length, and elapsed time
// is the game's own unscaled time. A time limit is therefore reached after the same number of
// frames on each run.
struct FakeHost : platform::DriverHost {
    std::vector<std::string> screenshots;
    bool quit = false;
    void StepFrame() override { Engine::Get().Frame(Time::fixedStep); }
    // Reports success without writing a file and leaves the error string alone; the recorded path
    // is all a test can check.
    bool SaveScreenshot(const std::string& path, std::string&) override {
        screenshots.push_back(path);
        return true;
    }
    bool QuitRequested() override { return quit; }
    double ElapsedSeconds() override { return Time::unscaledTime(); }
    std::vector<std::string> actions;
    void ActionStarts(const std::string& what) override { actions.push_back(what); }
};

struct PointerEvent {
    std::string what;
    Vector2 at;
    int frame;
};

struct PointerProbe : Behaviour {
    static inline std::vector<PointerEvent> events;
    void Update() override {
        // The frame of the press gives "down" and not "held" as well. The release is tested on its
        // own, so a press and release seen in one frame would give both events, "down" first.
        if (Input::GetMouseButtonDown(0))
            events.push_back({"down", Input::mousePosition(), Time::frameCount()});
        else if (Input::GetMouseButton(0))
            events.push_back({"held", Input::mousePosition(), Time::frameCount()});
        if (Input::GetMouseButtonUp(0)) events.push_back({"up", Input::mousePosition(), Time::frameCount()});
    }
};

// A camera at the origin (10 world units high on a 1280x720 screen: 72 px per unit), a
// probe, a "Target" two units right of centre, and two objects called "Twin" of which only
// the second is active.
struct DriverFixture {
    Engine engine;
    FakeHost host;
    // Lives as long as the fixture rather than one Run, so expect-log can find lines written
    // before the script started.
    LogCapture log;
    // Both are null until the Fixture scene's builder has run, which LoadSceneNow sees to in the
    // constructor.
    GameObject* hidden = nullptr;
    GameObject* shown = nullptr;

    DriverFixture() {
        Screen::SetSize(1280, 720);
        PointerProbe::events.clear();
        // The builder captures this, so the fixture must stay where it was constructed; a copy
        // would leave the builder writing to the old object.
        engine.RegisterScene("Fixture", [this](Scene& s) {
            GameObject* cam = s.CreateGameObject("Main Camera");
            cam->tag = "MainCamera";
            cam->AddComponent<Camera>();
            s.CreateGameObject("Probe")->AddComponent<PointerProbe>();
            s.CreateGameObject("Target")->transform()->SetPosition({2, 0, 0});
            // Created before the active Twin, so a search that simply took the first match would
            // return the wrong one.
            hidden = s.CreateGameObject("Twin");
            hidden->SetActive(false);
            GameObject* panel = s.CreateGameObject("Panel");
            shown = s.CreateGameObject("Twin", panel->transform());
            // Neither Panel nor Ok is given a position, so Ok lies at the screen centre, x = 640,
            // which the drag case relies on.
            s.CreateGameObject("Ok", panel->transform());
        });
        engine.RegisterScene("Other", [](Scene& s) { s.CreateGameObject("Elsewhere"); });
        engine.LoadSceneNow("Fixture");
    }

    // Each call makes a new driver, but the engine, host and log are shared: a second script
    // carries on from the frame, time and scene the first one left.
    DriverResult Run(const std::string& text) {
        ScriptDriver driver(host, log);
        driver.logFailures = false;
        driver.maxSeconds = maxSeconds;
        return driver.Run(DriverScript::Parse(text, "t.txt"));
    }
    // Handed to the driver on each Run; 0 sets no limit.
    double maxSeconds = 0;
};
} // namespace

TEST_CASE("waits count frames and game-loop seconds at the fixed step") {
    DriverFixture f;
    CHECK(f.Run("wait-frames 5\n").exitCode == DriverResult::Passed);
    CHECK(Time::frameCount() == 5);
    CHECK(f.Run("wait 0.5\n").exitCode == DriverResult::Passed);
    // Half a second is 30 frames at a step of 1/60 s: 5 + 30 = 35.
    CHECK(Time::frameCount() == 35);
    // The wait is on the unscaled clock: a paused game still lets it pass.
    Time::SetTimeScale(0);
    CHECK(f.Run("wait 1\n").exitCode == DriverResult::Passed);
    CHECK(Time::frameCount() == 95);
}

TEST_CASE("tap presses at a point and releases it the next frame") {
    DriverFixture f;
    auto r = f.Run("tap-at 0.25 0.1\ntap Target\n");
    REQUIRE(r.exitCode == DriverResult::Passed);
    // Two taps of two events each; with the release in the very next frame there is no "held"
    // between them.
    REQUIRE(PointerProbe::events.size() == 4);
    auto& e = PointerProbe::events;
    // Fractions run from the top left, engine pixels from the bottom left.
    CHECK(e[0].what == "down");
    // 0.25 * 1280 = 320 across; 0.1 * 720 = 72 down from the top, which is 720 - 72 = 648 up from
    // the bottom.
    CHECK(e[0].at == Vector2(320, 648));
    CHECK(e[1].what == "up");
    CHECK(e[1].frame == e[0].frame + 1);
    // "Target" sits 2 world units right of the centre: 144 px at 72 px a unit.
    CHECK(e[2].what == "down");
    CHECK(e[2].at.x == doctest::Approx(640 + 144));
    CHECK(e[2].at.y == doctest::Approx(360));
    CHECK(e[3].what == "up");
}

TEST_CASE("the host hears of every touch before it begins, with its line; waits and checks are none") {
    DriverFixture f;
    auto r = f.Run("wait-frames 1\ntap-at 0.25 0.1\npress Target\nmove-at 0.5 0.5 2\nrelease\n"
                   "drag Target Ok 2\nexpect-scene Fixture\n");
    REQUIRE(r.exitCode == DriverResult::Passed);
    CHECK(f.host.actions == std::vector<std::string>{"line 2: tap-at 0.25 0.1", "line 3: press Target",
                                                     "line 6: drag Target Ok 2"});
}

TEST_CASE("drag holds the pointer along a straight line over the given frames") {
    DriverFixture f;
    REQUIRE(f.Run("press-at 0.5 0.5\nmove Target 4\nrelease\n").exitCode == DriverResult::Passed);
    auto& e = PointerProbe::events;
    REQUIRE(e.size() == 6); // down, 4 moves held, up
    CHECK(e[0].what == "down");
    for (int i = 1; i <= 4; ++i) {
        CHECK(e[std::size_t(i)].what == "held");
        // The 144 px to Target are split into four equal steps of 36, giving 676, 712, 748 and
        // 784, so the last move lands on the target itself.
        CHECK(e[std::size_t(i)].at.x == doctest::Approx(640 + 144 * i / 4.0));
        CHECK(e[std::size_t(i)].at.y == doctest::Approx(360));
    }
    CHECK(e[5].what == "up");
    CHECK(e[5].at.x == doctest::Approx(784));

    // The reference e is bound to the static list, so after this clear it shows the next script's
    // events.
    PointerProbe::events.clear();
    REQUIRE(f.Run("drag Target Ok 2\n").exitCode == DriverResult::Passed);
    REQUIRE(e.size() == 4);
    CHECK(e[0].at.x == doctest::Approx(784));
    // The events are down, two held and up, so index 2 is the last move, and it has reached Ok.
    CHECK(e[2].at.x == doctest::Approx(640));
    CHECK(e[3].what == "up");
}

TEST_CASE("paths: a name finds active objects first; a slash path starts at a root") {
    DriverFixture f;
    CHECK(platform::ObjectLocator::Find("Twin") == f.shown);
    CHECK(platform::ObjectLocator::Find("Panel/Twin") == f.shown);
    CHECK(platform::ObjectLocator::Find("Panel/Nope") == nullptr);
    // With no active Twin left, the search by name falls back to the inactive one.
    f.shown->SetActive(false);
    CHECK(platform::ObjectLocator::Find("Twin") == f.hidden);
    // An object that is not in the scene counts as inactive, so expecting false of Missing passes.
    CHECK(f.Run("expect-active Twin false\nexpect-active Ok true\nexpect-active Missing false\n").exitCode ==
          DriverResult::Passed);
}

TEST_CASE("a failed expectation or a timeout ends the run with the file, line and reason") {
    struct Case {
        const char* script;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"wait-frames 1\nexpect-scene Other\n", DriverResult::Failed,
         "t.txt:2: expect-scene: expected the scene \"Other\", the active one is \"Fixture\""},
        {"expect-active Twin false\n", DriverResult::Failed,
         "t.txt:1: expect-active: expected \"Twin\" to be inactive, it is active"},
        {"expect-active Missing true\n", DriverResult::Failed,
         "t.txt:1: expect-active: expected \"Missing\" to be active, it is not in the scene"},
        {"# wait for nothing\nwait-until Missing 0.5\n", DriverResult::Failed,
         "t.txt:2: wait-until: timed out after 0.5 s waiting for \"Missing\" to be active"},
        {"wait-scene Other 1\n", DriverResult::Failed,
         "t.txt:1: wait-scene: timed out after 1 s waiting for the scene \"Other\""},
        {"tap Missing\n", DriverResult::Failed,
         "t.txt:1: tap: no object \"Missing\" in the scene \"Fixture\""},
        {"expect-log \"never written\"\n", DriverResult::Failed,
         "t.txt:1: expect-log: no developer-log line so far contains \"never written\""},
        {"release\n", DriverResult::Failed, "t.txt:1: release: release without a press"},
        {"wait soon\n", DriverResult::Failed,
         "t.txt:1: wait: wait wants seconds from 0 to 3600, not \"soon\""},
        {"tap-at 1.5 0\n", DriverResult::Failed,
         "t.txt:1: tap-at: a screen fraction runs from 0 to 1, not \"1.5\""},
        // Echoed script text cannot carry escape codes to the terminal.
        {"\"\x1b[2J\x1b]0;owned\x07\"\n", DriverResult::Failed,
         "t.txt:1: unknown command \"\\x1b[2J\\x1b]0;owned\\x07\""},
        {"expect-log \"tab\there\"\n", DriverResult::Failed,
         "t.txt:1: expect-log: no developer-log line so far contains \"tab\\x09here\""},
        {"jump\n", DriverResult::Failed, "t.txt:1: unknown command \"jump\""},
    };
    for (const Case& c : cases) {
        CAPTURE(c.script);
        // A fixture per case keeps the time and scene state of one script from reaching the next.
        DriverFixture f;
        auto r = f.Run(c.script);
        CHECK(r.exitCode == c.code);
        CHECK(r.message == c.message);
    }
}

TEST_CASE("wait-until and wait-scene pass as soon as the condition holds; quit ends the script") {
    DriverFixture f;
    f.hidden->SetActive(false);
    // LoadScene leaves the change to the next frame, unlike LoadSceneNow, so wait-scene has
    // something to wait for.
    Engine::Get().LoadScene("Other");
    auto r =
        f.Run("wait-scene Other\nexpect-scene Other\nwait-until Elsewhere\nquit\nexpect-scene Fixture\n");
    // The last expect-scene would fail in Other, so passing shows that quit stopped the script
    // before it.
    CHECK(r.exitCode == DriverResult::Passed);
    // The one frame is the scene change; wait-until finds Elsewhere already active and steps no
    // further.
    CHECK(Time::frameCount() == 1);
}

TEST_CASE("--max-seconds stops a script that would run on, with its own exit code") {
    DriverFixture f;
    f.maxSeconds = 2;
    auto r = f.Run("wait 1\nwait 5\n");
    CHECK(r.exitCode == DriverResult::TimedOut);
    CHECK(r.message == "t.txt:2: wait: stopped after 2 s (--max-seconds)");
    CHECK(Time::unscaledTime() == doctest::Approx(2).epsilon(0.01));
}

TEST_CASE("expect-log sees lines written before and during the run; screenshots go to the host") {
    DriverFixture f;
    Log::Message("the sample fixture is up");
    auto r = f.Run("expect-log \"fixture is up\"\nscreenshot a.png\n");
    CHECK(r.exitCode == DriverResult::Passed);
    CHECK(f.host.screenshots == std::vector<std::string>{"a.png"});
}

TEST_CASE("expect-text compares what the player reads, in the language of the run") {
    DriverFixture f;
    auto* label = GameObject::Create("Title")->AddComponent<Text>();
    label->text = "Play";
    Localization::SetCatalogue("fr", Catalogue::Parse("msgid \"Play\"\nmsgstr \"Jouer\"\n", "fr.po"));
    // The label's own text is still "Play"; the comparison uses its translation.
    CHECK(f.Run("expect-text Title Jouer\n").exitCode == DriverResult::Passed);
    auto r = f.Run("expect-text Title Play\n");
    CHECK(r.exitCode == DriverResult::Failed);
    CHECK(r.message == "t.txt:1: expect-text: the text of \"Title\" is \"Jouer\", without \"Play\"");
    // The catalogue is shared state outside the fixture and would otherwise carry over into later
    // cases.
    Localization::Reset();
    CHECK(f.Run("expect-text Title Play\n").exitCode == DriverResult::Passed);
}
