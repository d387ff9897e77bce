/*
 * Fills in small clips and returns them by value, ready to be changed or handed to an animator
 * state. The eased motions end on the value they start with, so looping shows no jump; the fade
 * runs once instead.
 */
#include "engine/animation/AnimationClips.h"

#include <algorithm>

namespace engine {

AnimationClip AnimationClips::Bob(float height, float period) {
    AnimationClip c;
    c.name = "bob";
    c.duration = period;
    c.Track(AnimatedProperty::PositionY, {{0, 0}, {period / 2, height}, {period, 0}}, Interpolation::Smooth);
    return c;
}

AnimationClip AnimationClips::Pulse(float scale, float period) {
    AnimationClip c;
    c.name = "pulse";
    c.duration = period;
    c.Track(AnimatedProperty::Scale, {{0, 1}, {period / 2, scale}, {period, 1}}, Interpolation::Smooth);
    return c;
}

AnimationClip AnimationClips::Wiggle(float degrees, float period) {
    AnimationClip c;
    c.name = "wiggle";
    c.duration = period;
    // With the defaults: +10 degrees at 0.125 s, through zero at 0.25, -10 at 0.375, home at 0.5.
    c.Track(AnimatedProperty::Rotation,
            {{0, 0}, {period / 4, degrees}, {period * 3 / 4, -degrees}, {period, 0}}, Interpolation::Smooth);
    return c;
}

AnimationClip AnimationClips::Blink(SpritePtr open, SpritePtr closed, float interval, float closedTime) {
    AnimationClip c;
    c.name = "blink";
    c.duration = interval;
    c.SpriteKey(0, std::move(open));
    // An interval of 3 with 0.15 closed puts this key at 2.85. A closed time as long as the
    // interval clamps it to 0, where it hides the open sprite throughout.
    c.SpriteKey(std::max(0.f, interval - closedTime), std::move(closed));
    return c;
}

AnimationClip AnimationClips::BlinkAlpha(float period, float low) {
    AnimationClip c;
    c.name = "blink";
    c.duration = period;
    c.Track(AnimatedProperty::Alpha, {{0, 1}, {period / 2, low}}, Interpolation::Step);
    return c;
}

AnimationClip AnimationClips::Fade(float from, float to, float duration) {
    AnimationClip c;
    c.name = "fade";
    c.duration = duration;
    c.loop = false;
    c.Track(AnimatedProperty::Alpha, {{0, from}, {duration, to}});
    return c;
}

} // namespace engine
