/*
 * Checks how engine state is tied to the engine that is running, by two routes. The first changes
 * many kinds of state under one engine, starts a second engine inside its lifetime, and expects
 * defaults there and the changed values again once the second has ended. The second makes a
 * deliberate mistake in a forked child, collects what the child wrote to stderr and expects an
 * abort whose message names that mistake. Static calls such as those on Time and Input take no
 * engine argument, so the engine alive at the moment of the call decides whose state they reach.
 */
#include <doctest/doctest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/services/Application.h"
#include "engine/services/analytics/AnalyticsClient.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

TEST_CASE(
    "each engine has a world of its own: a new one starts from defaults, the one before finds its own") {
    struct Part {
        const char* name;
        std::function<void()> change;
        std::function<bool()> changed; // false on a fresh engine
    };
    // Three rows have an empty change because the setup below already makes the difference: its
    // one frame gives a frame count of 1, and scene S gives the object "box" with its one
    // collider.
    const std::vector<Part> parts = {
        {"time scale", [] { Time::SetTimeScale(0); }, [] { return Time::timeScale() == 0; }},
        {"frames", [] {}, [] { return Time::frameCount() == 1; }},
        {"screen", [] { Screen::SetSize(800, 600); }, [] { return Screen::width() == 800; }},
        {"input", [] { Input::SetMultiTouchEnabled(false); }, [] { return !Input::multiTouchEnabled(); }},
        {"settings", [] { StoredSettings::SetInt("ConsentSet", 1); },
         [] { return StoredSettings::HasKey("ConsentSet"); }},
        {"assets", [] { Assets::SetRoot("/art"); }, [] { return Assets::Root() == "/art"; }},
        {"device services", [] { Application::DefaultServices().networkReachable = true; },
         [] { return Application::IsNetworkReachable(); }},
        {"analytics", [] { Analytics::Client().CustomEvent("MainMenu", {}); },
         [] { return Analytics::DefaultClient().events.size() == 1; }},
        {"audio", [] { Audio::SetBackend(std::make_unique<RecordingAudioBackend>()); },
         [] { return Audio::backend() != nullptr; }},
        {"UI input", [] { EventSystem::SetInputBlocked(true); }, [] { return EventSystem::inputBlocked(); }},
        {"tweens", [] { Tweens::MoveX(GameObject::Find("box")->transform(), 1, 10); },
         [] { return Tweens::Count() == 1; }},
        {"physics", [] {}, [] { return Physics2D::ColliderCount() == 1; }},
        {"objects", [] {}, [] { return GameObject::Find("box") != nullptr; }},
    };

    // The scene must be loaded before the changes run, since the tweens row looks up "box" and
    // uses its transform.
    Engine outer;
    outer.RegisterScene("S", [](Scene& s) { s.CreateGameObject("box")->AddComponent<BoxCollider2D>(); });
    REQUIRE(outer.LoadSceneNow("S"));
    outer.Frame(1.f / 60);
    for (const Part& p : parts)
        p.change();
    {
        // The block bounds the second engine's life: its destructor at the closing brace makes the
        // static calls answer for the outer engine again.
        Engine inner;
        for (const Part& p : parts) {
            CAPTURE(p.name);
            CHECK_FALSE(p.changed());
        }
    }
    for (const Part& p : parts) {
        CAPTURE(p.name);
        CHECK(p.changed());
    }
}

namespace {
// Asks for a new frame from Update, which itself runs inside one.
struct Reentrant : Behaviour {
    void Update() override { Engine::Get().Frame(1.f / 60); }
};

// Runs `mistake` in a child process; what it wrote to stderr if it stopped on SIGABRT, else
// a note of how it ended.
std::string StopsWithMessage(const std::function<void()>& mistake) {
    int pipeFds[2];
    REQUIRE(pipe(pipeFds) == 0);
    // The fork keeps the abort in the child, so the test run goes on to the next case.
    const pid_t child = fork();
    REQUIRE(child >= 0);
    if (child == 0) {
        // From here on stderr is the pipe, so the message printed before the abort reaches the
        // parent.
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        mistake();
        // Reached only if the mistake returned. _exit skips exit handlers and stdio flushing,
        // which the child would otherwise repeat on its copy of the parent's state.
        _exit(0);
    }
    // The parent must drop its own write end, or read would never see end of file and the loop
    // would hang.
    close(pipeFds[1]);
    std::string text;
    char buffer[512];
    // Reads to the end before waiting: a child with more to say than the pipe holds would block,
    // and waitpid with it.
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(pipeFds[0]);
    int status = 0;
    REQUIRE(waitpid(child, &status, 0) == child);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGABRT) return "did not abort";
    return text;
}
} // namespace

TEST_CASE("a programmer's mistake with the engine's state stops the program, saying what it was") {
    struct Case {
        const char* mistake;
        std::function<void()> make;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"time read with no engine", [] { (void)Time::deltaTime(); }, "Time read while no engine runs"},
        {"an object made with no engine", [] { (void)GameObject::Create("stray"); },
         "an object or behaviour used while no engine runs"},
        {"engines ended out of order",
         [] {
             // Held by pointers so that the first can end before the second; plain locals would
             // end in reverse order.
             auto first = std::make_unique<Engine>();
             auto second = std::make_unique<Engine>();
             first.reset();
         },
         "must end in the reverse order of its start"},
        {"a frame inside a frame",
         [] {
             Engine e;
             e.RegisterScene("S", [](Scene& s) { s.CreateGameObject("r")->AddComponent<Reentrant>(); });
             e.LoadSceneNow("S");
             e.Frame(1.f / 60);
         },
         "a frame was started from inside a frame"},
        {"a scene loaded at once by a builder",
         [] {
             Engine e;
             // The builder of S asks for S again while S is still being built.
             e.RegisterScene("S", [](Scene&) { Engine::Get().LoadSceneNow("S"); });
             e.LoadSceneNow("S");
         },
         "loaded from inside a scene builder"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.mistake);
        const std::string said = StopsWithMessage(c.make);
        // "did not abort" contains neither text, so a child that survives or dies of another
        // signal fails both checks.
        CHECK(said.find("engine invariant broken") != std::string::npos);
        CHECK(said.find(c.says) != std::string::npos);
    }
}
