#pragma once
#include <chrono>

namespace platform {

// Where the build has no threads (the browser build), the workers' jobs run on the main thread.
// They are spread out there: a job starts only while the work already done in the current
// sixtieth of a second stays under a share of it, so a scene's art and text arrive over the
// frames of its fade instead of in one long frame; under a fade that hides all but a trace of
// the screen the share is larger (a slower frame of black shows no stutter). A frame that needs a result now
// still makes it at once (Take).
class SdlInlineWork {
  public:
#if (defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)) || defined(PETAL_INLINE_WORK)
    static constexpr bool kThreads = false;
#else
    static constexpr bool kThreads = true;
#endif
    // Whether a job may start now without making this frame long.
    static bool MayStart();
    // A frame is being drawn: while a fade hides the screen this much (kCovered), the frame
    // has a larger share of its own instead of the share of a sixtieth of a second.
    static constexpr float kCovered = 0.95f;
    static void FrameDrawn(bool covered);
    // Runs `job` and counts its time against the current frame.
    template <class Job> static auto Timed(Job&& job) {
        const auto start = Clock::now();
        auto result = job();
        Spent(Clock::now() - start);
        return result;
    }

  private:
    using Clock = std::chrono::steady_clock;
    static void Spent(Clock::duration time);
};

} // namespace platform
