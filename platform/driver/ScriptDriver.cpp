/*
 * Runs a parsed script against the game, one command after another, by queueing pointer input and
 * stepping frames through the host. Execute carries out a command with the wait, pointer and
 * lookup helpers, which return false after storing the cause in `failure`; Run turns that into an
 * exit code and a message. Step is the one place where frames advance, so the quit test and the
 * overall time limit apply to every command that waits. `pointer` and `pointerDown` carry the
 * finger's state from one command to the next.
 */
#include "platform/driver/ScriptDriver.h"

#include <cstdio>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "platform/driver/DriverNumbers.h"
#include "platform/driver/ObjectLocator.h"

namespace platform {
using namespace engine;

namespace {
constexpr int kFinger = 0;
constexpr double kDefaultTimeout = 30;
constexpr int kDefaultMoveFrames = 10;
// Float time steps add up to a hair under the asked-for total.
constexpr double kTimeSlack = 1e-4;

// %g keeps messages short: 30 prints as "30", where std::to_string would give "30.000000".
std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}
} // namespace

ScriptDriver::ScriptDriver(DriverHost& h, const LogCapture& l) : host(h), log(l) {}

// Script fractions count y from the top and the engine from the bottom, hence the flip: on an 800
// by 600 screen, (0.25, 0.1) becomes (200, 540).
Vector2 ScriptDriver::FractionToScreen(float fx, float fy) {
    return {fx * float(Screen::width()), (1.f - fy) * float(Screen::height())};
}

// Returns false so that a caller can record the cause and leave in one statement.
bool ScriptDriver::Fail(std::string reason, int code) {
    failure = {std::move(reason), code};
    return false;
}

bool ScriptDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Code -1 marks a game that quit by itself; Run ends on it without reporting a failure.
        // Both tests come before the frame, so no further frame is stepped once either holds, and
        // a count of 0 steps nothing.
        if (host.QuitRequested()) return Fail("", -1);
        if (maxSeconds > 0 && host.ElapsedSeconds() >= maxSeconds)
            return Fail("stopped after " + Seconds(maxSeconds) + " s (--max-seconds)",
                        DriverResult::TimedOut);
        host.StepFrame();
    }
    return true;
}

bool ScriptDriver::WaitSeconds(double seconds) {
    double elapsed = 0;
    // The slack saves a surplus frame: when waiting 1 second, an elapsed 0.99995 already counts as
    // done. The time of a frame is added after it has been stepped.
    while (elapsed + kTimeSlack < seconds) {
        if (!Step(1)) return false;
        elapsed += Time::unscaledDeltaTime();
    }
    return true;
}

// The condition is tested before the first frame and again after the last, ahead of the timeout.
// One that already holds costs no frame, and a timeout of 0 gives it a single chance. Running out
// here is an ordinary failure; the TimedOut code is kept for the limit in Step.
template <class Pred> bool ScriptDriver::WaitFor(Pred done, double timeout, const std::string& what) {
    double elapsed = 0;
    while (!done()) {
        if (elapsed + kTimeSlack >= timeout)
            return Fail("timed out after " + Seconds(timeout) + " s waiting for " + what);
        if (!Step(1)) return false;
        elapsed += Time::unscaledDeltaTime();
    }
    return true;
}

// Bridges the DriverNumbers convention, where an empty string means success, to the true or false
// used here.
bool ScriptDriver::Check(const std::string& reason) {
    return reason.empty() || Fail(reason);
}

// The || stops at a bad x, so its reason is the one reported, and `out` is written when both are
// good.
bool ScriptDriver::ParseFraction(const std::string& x, const std::string& y, Vector2& out) {
    double fx = 0, fy = 0;
    if (!Check(DriverNumbers::Fraction(x, fx)) || !Check(DriverNumbers::Fraction(y, fy))) return false;
    out = FractionToScreen(float(fx), float(fy));
    return true;
}

bool ScriptDriver::ObjectPoint(const std::string& path, Vector2& out) {
    GameObject* go = ObjectLocator::Find(path);
    if (!go)
        return Fail("no object \"" + path + "\" in the scene \"" + Engine::Get().ActiveSceneName() + "\"");
    if (!go->activeInHierarchy()) return Fail("\"" + path + "\" is not active");
    auto p = ObjectLocator::ScreenPoint(*go);
    if (!p) return Fail("\"" + path + "\" has no place on the screen (no UI rectangle, collider or camera)");
    out = *p;
    return true;
}

void ScriptDriver::Press(Vector2 at) {
    // A finger still down is lifted at its old position first, so the game does not get two
    // presses of the same finger in a row. This must happen before `pointer` changes.
    if (pointerDown) Input::QueueTouchUp(kFinger, pointer);
    pointer = at;
    pointerDown = true;
    Input::QueueTouchDown(kFinger, at);
}

// Moves in equal steps and ends exactly on the target, since t is 1 on the last pass: from x 100
// to 200 in 10 frames gives 110, 120 and so on to 200. `frames` must be at least 1, or the pointer
// stays where it was.
bool ScriptDriver::MoveTo(Vector2 to, int frames) {
    Vector2 from = pointer;
    for (int i = 1; i <= frames; ++i) {
        float t = float(i) / float(frames);
        pointer = from + (to - from) * t;
        // With no finger down the movement goes in as a mouse move instead of a touch.
        if (pointerDown)
            Input::QueueTouchMove(kFinger, pointer);
        else
            Input::QueueMouseMove(pointer);
        if (!Step(1)) return false;
    }
    return true;
}

// Does nothing when no finger is down, which lets Run call it whatever state a script ended in.
void ScriptDriver::Release() {
    if (pointerDown) Input::QueueTouchUp(kFinger, pointer);
    pointerDown = false;
}

// Relies on the argument counts checked by DriverScript::Parse, as the branches index the
// arguments directly. `quit` is set by one command and otherwise left as it was.
bool ScriptDriver::Execute(const DriverCommand& c, bool& quit) {
    const auto& a = c.args;
    // A missing argument keeps the default and counts as success; one that is present is parsed
    // with the same limits as in DriverNumbers::Check.
    auto frameCount = [&](std::size_t index, int& out) {
        out = kDefaultMoveFrames;
        return a.size() <= index || Check(DriverNumbers::Frames(a[index], 1, out));
    };
    auto timeout = [&](std::size_t index, double& out) {
        out = kDefaultTimeout;
        return a.size() <= index || Check(DriverNumbers::Seconds(a[index], "a timeout", out));
    };
    const std::string& n = c.name;
    if (n == "wait") {
        double s = 0;
        return Check(DriverNumbers::Seconds(a[0], "wait", s)) && WaitSeconds(s);
    }
    if (n == "wait-frames") {
        int f = 0;
        return Check(DriverNumbers::Frames(a[0], 0, f)) && Step(f);
    }
    if (n == "wait-until") {
        double t = 0;
        if (!timeout(1, t)) return false;
        // The object is looked up afresh on each test, because it may be created or destroyed
        // while frames pass.
        return WaitFor(
            [&] {
                GameObject* go = ObjectLocator::Find(a[0]);
                return go && go->activeInHierarchy();
            },
            t, "\"" + a[0] + "\" to be active");
    }
    if (n == "wait-scene") {
        double t = 0;
        if (!timeout(1, t)) return false;
        return WaitFor([&] { return Engine::Get().ActiveSceneName() == a[0]; }, t,
                       "the scene \"" + a[0] + "\"");
    }
    if (n == "tap" || n == "tap-at") {
        Vector2 p;
        if (!(n == "tap" ? ObjectPoint(a[0], p) : ParseFraction(a[0], a[1], p))) return false;
        // Press and lift get a frame each, so the game can react to the touch before it ends.
        Press(p);
        if (!Step(1)) return false;
        Release();
        return Step(1);
    }
    if (n == "press" || n == "press-at") {
        Vector2 p;
        if (!(n == "press" ? ObjectPoint(a[0], p) : ParseFraction(a[0], a[1], p))) return false;
        Press(p);
        return Step(1);
    }
    if (n == "move" || n == "move-at") {
        Vector2 p;
        int frames = 0;
        if (!(n == "move" ? ObjectPoint(a[0], p) : ParseFraction(a[0], a[1], p))) return false;
        // The frame count follows the target, which takes one word as an object and two as
        // fractions.
        if (!frameCount(n == "move" ? 1 : 2, frames)) return false;
        return MoveTo(p, frames);
    }
    if (n == "release") {
        // Refused here because Release itself would pass silently over a missing press.
        if (!pointerDown) return Fail("release without a press");
        Release();
        return Step(1);
    }
    if (n == "drag") {
        Vector2 from, to;
        int frames = 0;
        // The start and the frame count are settled before the press, so an error in either leaves
        // the finger up.
        if (!ObjectPoint(a[0], from) || !frameCount(2, frames)) return false;
        Press(from);
        if (!Step(1)) return false;
        // The target is placed after the press: a press may well move things.
        if (!ObjectPoint(a[1], to) || !MoveTo(to, frames)) return false;
        // An early return above skips this lift; the Release at the end of Run makes up for it.
        Release();
        return Step(1);
    }
    if (n == "screenshot") {
        std::string path = a[0];
        // A path starting with a slash is taken as absolute. With the folder "shots", "menu.png"
        // becomes "shots/menu.png".
        if (!screenshotDir.empty() && !path.empty() && path[0] != '/') path = screenshotDir + "/" + path;
        std::string error;
        if (!host.SaveScreenshot(path, error)) return Fail(path + ": " + error);
        return true;
    }
    if (n == "expect-scene") {
        const std::string& active = Engine::Get().ActiveSceneName();
        if (active != a[0])
            return Fail("expected the scene \"" + a[0] + "\", the active one is \"" + active + "\"");
        return true;
    }
    if (n == "expect-active") {
        // DriverNumbers::Check looks at numbers, so this word is first tested when the command
        // runs.
        if (a[1] != "true" && a[1] != "false")
            return Fail("expect-active wants true or false, not \"" + a[1] + "\"");
        bool want = a[1] == "true";
        GameObject* go = ObjectLocator::Find(a[0]);
        // A missing object counts as inactive, so expecting false passes for it. "not in the
        // scene" therefore appears just when true was wanted.
        bool is = go && go->activeInHierarchy();
        if (is != want)
            return Fail("expected \"" + a[0] + "\" to be " + (want ? "active" : "inactive") + ", it is " +
                        (go ? (is ? "active" : "inactive") : "not in the scene"));
        return true;
    }
    if (n == "expect-log") {
        // Tests once and steps no frame, so the line must have been logged by an earlier command's
        // frames.
        if (!log.Contains(a[0])) return Fail("no developer-log line so far contains \"" + a[0] + "\"");
        return true;
    }
    if (n == "expect-text") {
        GameObject* go = ObjectLocator::Find(a[0]);
        Text* text = go ? go->GetComponent<Text>() : nullptr;
        if (!text) return Fail("\"" + a[0] + "\" " + (go ? "has no text" : "is not in the scene"));
        // What the player reads, in the language of the run.
        const std::string& shown = text->shownText();
        // A substring is enough: expecting "Score" passes on "Score: 10".
        if (shown.find(a[1]) == std::string::npos)
            return Fail("the text of \"" + a[0] + "\" is \"" + shown + "\", without \"" + a[1] + "\"");
        return true;
    }
    if (n == "quit") {
        quit = true;
        return true;
    }
    // Parse already refuses unknown names, so this catches commands that were put together some
    // other way.
    return Fail("unknown command \"" + n + "\"");
}

DriverResult ScriptDriver::Run(const DriverScript& script) {
    DriverResult result;
    // A script with an error runs none of its commands, though those before the bad line were
    // parsed.
    if (!script.error.empty()) {
        result = {DriverResult::Failed, DriverScript::Printable(script.error)};
    } else {
        for (const DriverCommand& c : script.commands) {
            bool quit = false;
            // Cleared for each command, so a cause left by an earlier one cannot be reported
            // again.
            failure = {};
            if (c.name == "tap" || c.name == "tap-at" || c.name == "press" || c.name == "press-at" ||
                c.name == "drag") {
                std::string what = "line " + std::to_string(c.line) + ": " + c.name;
                for (const std::string& a : c.args)
                    what += " " + a;
                host.ActionStarts(what);
            }
            if (!Execute(c, quit)) {
                if (failure.code < 0) break; // the game quit: the run ends where it is
                result = {failure.code,
                          DriverScript::Printable(script.fileName + ":" + std::to_string(c.line) + ": " +
                                                  c.name + ": " + failure.reason)};
                break;
            }
            if (quit) break;
        }
    }
    // Lifts a finger left down by a press without a release or by a command cut short, so a later
    // Run starts with the pointer up. No frame is stepped after it.
    Release();
    if (result.exitCode != DriverResult::Passed && logFailures) Log::Error("driver: " + result.message);
    return result;
}

} // namespace platform
