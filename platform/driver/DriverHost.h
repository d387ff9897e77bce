#pragma once
#include <string>

namespace platform {

// What the driver needs from the running app.
class DriverHost {
  public:
    virtual ~DriverHost() = default;
    // Runs one frame at the fixed step (events, Engine::Frame, and drawing where the app draws).
    virtual void StepFrame() = 0;
    // PNG of what the current frame shows; false with a reason.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
    // The window was closed or the game asked to quit.
    virtual bool QuitRequested() = 0;
    // Game-loop time since the start of the run, for --max-seconds.
    virtual double ElapsedSeconds() = 0;
    // A player's touch is about to begin (`what`: "line 34: tap Item3"), so the frames after it
    // can be told apart from the rest.
    virtual void ActionStarts(const std::string& what) { (void)what; }
};

} // namespace platform
