/*
 * Keeps one time budget, in file-level state, for jobs run inline. Timed adds each job's cost, and
 * MayStart compares the sum with the share.
 */
#include "platform/sdl/jobs/SdlInlineWork.h"

namespace platform {

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(16667);
constexpr auto kShare = std::chrono::milliseconds(6);
constexpr auto kCoveredShare = std::chrono::milliseconds(24);
Clock::time_point frameStart;
Clock::duration spent{};
bool covered = false;

void Roll() {
    if (covered) return; // the frame is the window (FrameDrawn)
    const auto now = Clock::now();
    if (now - frameStart < kFrame) return;
    frameStart = now;
    spent = {};
}
} // namespace

bool SdlInlineWork::MayStart() {
    Roll();
    // Checked only before a job: at 5 ms spent another may start, however long it then runs.
    return spent < (covered ? kCoveredShare : kShare);
}

void SdlInlineWork::FrameDrawn(bool coveredNow) {
    covered = coveredNow;
    if (!covered) return;
    frameStart = Clock::now();
    spent = {};
}

void SdlInlineWork::Spent(Clock::duration time) {
    Roll();
    spent += time;
}

} // namespace platform
