/*
 * Builds animation data and reads it back at a moment in time. The builder methods return the clip
 * itself so calls can be chained, and they keep track keys and sprite keys in time order, which
 * Evaluate and SpriteAt rely on. Events stay in the order they were added, so whoever plays them
 * has to sort them.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

float AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The range checks above guarantee a key on either side of `time`.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (interpolation == Interpolation::Step || b.time <= a.time) return a.value;
    float u = (time - a.time) / (b.time - a.time);
    // A quarter of the way in gives 0.0625 * 2.5, about 0.16 of the change.
    if (interpolation == Interpolation::Smooth) u = u * u * (3 - 2 * u);
    return a.value + (b.value - a.value) * u;
}

AnimationClip& AnimationClip::Track(AnimatedProperty property, std::vector<Keyframe> keys,
                                    Interpolation interpolation) {
    // Stable, so two keys at one time keep the order given: the first ends the ramp before them,
    // the second starts what follows.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    tracks.push_back({property, std::move(keys), interpolation});
    return *this;
}

AnimationClip& AnimationClip::SpriteKey(float time, SpritePtr sprite) {
    SpriteKeyframe k{time, std::move(sprite)};
    // Goes in after keys of equal time, so the one added last is the one SpriteAt shows.
    auto at = std::upper_bound(spriteKeys.begin(), spriteKeys.end(), time,
                               [](float t, const SpriteKeyframe& s) { return t < s.time; });
    spriteKeys.insert(at, std::move(k));
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string functionName) {
    events.push_back({time, std::move(functionName), false, 0});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string functionName, int parameter) {
    events.push_back({time, std::move(functionName), true, parameter});
    return *this;
}

bool AnimationClip::Animates(AnimatedProperty property) const {
    for (const AnimationTrack& t : tracks)
        if (t.property == property) return true;
    return false;
}

SpritePtr AnimationClip::SpriteAt(float time) const {
    if (spriteKeys.empty()) return nullptr;
    SpritePtr shown = spriteKeys.front().sprite;
    for (const SpriteKeyframe& k : spriteKeys) {
        if (k.time > time) break;
        shown = k.sprite;
    }
    return shown;
}

} // namespace engine
