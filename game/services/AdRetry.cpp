/*
 * Keeps one pending retry and its growing pause: failures wait 1, 2, 4, 8, 16, 32 and then 60
 * seconds, as 64 is capped.
 */
#include "game/services/AdRetry.h"

#include <algorithm>

namespace game {

float AdRetry::Failed(float now) {
    pause = pause > 0 ? std::min(pause * 2, kLongestPause) : kFirstPause;
    dueAt = now + pause;
    waiting = true;
    return pause;
}

void AdRetry::Hurry(float now) {
    // Zero sends the next failure back to kFirstPause. waiting is left alone, so nothing falls due
    // unless a failure was already pending.
    pause = 0;
    dueAt = now;
}

bool AdRetry::TakeDue(float now) {
    if (!waiting || now < dueAt) return false;
    waiting = false;
    return true;
}

} // namespace game
