#pragma once
#include <memory>

namespace platform {

// When a picture the workers make is waited for and when a frame goes on without it. The run's
// mode is set once; what is being gathered is named by a scope, which gives the state before it
// back as it ends, so no part of a frame (nor a photo or a measure after it) inherits another's.
// The art cache, the fonts and the texture cache read it; the renderer opens the scopes.
class SdlDeferral {
  public:
    enum class Run {
        // Headless: the workers are waited for between frames, so every run, on any machine,
        // draws the same pictures.
        Deterministic,
        // A window, or a paced script: no frame waits between frames; a frame waits only for
        // what it has nothing of and may not leave out.
        Live,
    };
    enum class Frame {
        None,  // not drawing: what is asked for is made now
        Kept,  // a picture that is kept (a screenshot): complete
        Live,  // a frame for the screen: what is not made yet is drawn from a size at hand
        Photo, // an off-screen camera's picture: the sizes at hand serve, scaled
    };

    explicit SdlDeferral(Run run = Run::Deterministic) : run(run) {}
    SdlDeferral(const SdlDeferral&) = delete;
    SdlDeferral& operator=(const SdlDeferral&) = delete;

    Run Mode() const { return run; }
    bool WaitsBetweenFrames() const { return run == Run::Deterministic; }
    Frame Drawing() const { return frame; }
    // Whether what is not made yet is left out of the frame (requested of the workers) rather
    // than made or waited for: under a nearly opaque fade, an overlay not shown yet, the art a
    // new scene shows later.
    bool LeavesOut() const { return hidden; }
    bool Live() const { return frame == Frame::Live; }
    bool Photo() const { return frame == Frame::Photo; }

    // A frame of a kind; nothing is left out until a HiddenScope says so.
    class FrameScope {
      public:
        FrameScope(SdlDeferral& d, Frame kind) : d(d), frame(d.frame), hidden(d.hidden) {
            d.frame = kind;
            d.hidden = false;
        }
        ~FrameScope() {
            d.frame = frame;
            d.hidden = hidden;
        }
        FrameScope(const FrameScope&) = delete;
        FrameScope& operator=(const FrameScope&) = delete;

      private:
        SdlDeferral& d;
        const Frame frame;
        const bool hidden;
    };
    // A part of the frame that is hidden (its missing pictures left out) or shown.
    class HiddenScope {
      public:
        HiddenScope(SdlDeferral& d, bool hide) : d(d), hidden(d.hidden) { d.hidden = hide; }
        ~HiddenScope() { d.hidden = hidden; }
        HiddenScope(const HiddenScope&) = delete;
        HiddenScope& operator=(const HiddenScope&) = delete;

      private:
        SdlDeferral& d;
        const bool hidden;
    };

    // What a cache follows until a renderer hands it its own: nothing is ever left out.
    static std::shared_ptr<const SdlDeferral> Never() {
        static const auto never = std::make_shared<const SdlDeferral>();
        return never;
    }

  private:
    const Run run;
    Frame frame = Frame::None;
    bool hidden = false;
};

} // namespace platform
