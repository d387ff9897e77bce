#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "platform/driver/DriverHost.h"
#include "platform/driver/DriverScript.h"

namespace platform {

struct DriverResult {
    enum Code { Passed = 0, Failed = 1, TimedOut = 3 };
    int exitCode = Passed;
    std::string message; // "file:line: reason" when the run failed
};

// Plays a driver script against the live game: every command runs to completion (its frames
// stepped through the host) before the next one starts. Pointer input goes in as the first
// finger, so the game sees it the way it sees a touch screen.
class ScriptDriver {
  public:
    // `log` must have been capturing since the app started, for expect-log.
    ScriptDriver(DriverHost& host, const engine::LogCapture& log);

    // Relative screenshot paths are taken under this folder (the current one when empty).
    std::string screenshotDir;
    // Stops the run (exit code TimedOut) once the game loop has run this long; 0: never.
    double maxSeconds = 0;
    // Failures also go to the developer log; set false in tests that expect them.
    bool logFailures = true;

    DriverResult Run(const DriverScript& script);

    // Screen fractions (x from the left, y from the top, as in a screenshot) to engine pixels.
    static engine::Vector2 FractionToScreen(float fx, float fy);

  private:
    struct Failure {
        std::string reason;
        int code = DriverResult::Failed;
    };
    // Returns false (with `failure` set) when the command failed; `quit` ends the run.
    bool Execute(const DriverCommand& cmd, bool& quit);
    bool Step(int frames);
    bool WaitSeconds(double seconds);
    template <class Pred> bool WaitFor(Pred done, double timeout, const std::string& what);
    bool ObjectPoint(const std::string& path, engine::Vector2& out);
    // False (with the reason as the failure) unless `reason` is empty.
    bool Check(const std::string& reason);
    bool ParseFraction(const std::string& x, const std::string& y, engine::Vector2& out);
    void Press(engine::Vector2 at);
    bool MoveTo(engine::Vector2 to, int frames);
    void Release();
    bool Fail(std::string reason, int code = DriverResult::Failed);

    DriverHost& host;
    const engine::LogCapture& log;
    Failure failure;
    bool pointerDown = false;
    engine::Vector2 pointer;
};

} // namespace platform
