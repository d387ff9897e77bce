#include "platform/sdl/jobs/SdlInlineWork.h"

namespace platform {

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(16667);
constexpr auto kShare = std::chrono::milliseconds(6);
Clock::time_point frameStart;
Clock::duration spent{};

void Roll() {
    const auto now = Clock::now();
    if (now - frameStart < kFrame) return;
    frameStart = now;
    spent = {};
}
} // namespace

bool SdlInlineWork::MayStart() {
    Roll();
    return spent < kShare;
}

void SdlInlineWork::Spent(Clock::duration time) {
    Roll();
    spent += time;
}

} // namespace platform
