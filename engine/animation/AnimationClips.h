#pragma once
#include "engine/animation/AnimationClip.h"

namespace engine {

// Ready-made clips for the small idle and feedback motions the scenes use.
struct AnimationClips {
    // Up by `height` and back, every `period` seconds, eased.
    static AnimationClip Bob(float height = 0.1f, float period = 1.f);
    // Grows to `scale` times its size and back, every `period` seconds, eased.
    static AnimationClip Pulse(float scale = 1.1f, float period = 0.6f);
    // Turns to +degrees, back through -degrees and home, every `period` seconds.
    static AnimationClip Wiggle(float degrees = 10.f, float period = 0.5f);
    // Shows `closed` for `closedTime` at the end of every `interval` seconds, `open` otherwise.
    static AnimationClip Blink(SpritePtr open, SpritePtr closed, float interval = 3.f,
                               float closedTime = 0.15f);
    // Alpha 1 for the first half of each period, `low` for the second.
    static AnimationClip BlinkAlpha(float period = 0.5f, float low = 0.f);
    // Alpha from `from` to `to` over `duration` seconds, once.
    static AnimationClip Fade(float from = 1.f, float to = 0.f, float duration = 0.5f);
};

} // namespace engine
