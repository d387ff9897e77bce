#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// What a track drives. Position and rotation are offsets added to where the object is,
// scale is a factor on its scale ("Scale" on both axes), so an animation composes with
// game code and tweens that move the object. Colour channels and alpha are absolute
// values (0..1) of the object's ColorTarget (sprite renderer or UI image).
enum class AnimatedProperty {
    PositionX,
    PositionY,
    Scale,
    ScaleX,
    ScaleY,
    Rotation,
    ColorR,
    ColorG,
    ColorB,
    Alpha
};

enum class Interpolation {
    Linear,
    Smooth, // eases in and out of every key
    Step    // holds each key's value until the next key
};

struct Keyframe {
    float time = 0;
    float value = 0;
};

struct AnimationTrack {
    AnimatedProperty property = AnimatedProperty::PositionY;
    std::vector<Keyframe> keys; // by time
    Interpolation interpolation = Interpolation::Linear;
    // Holds the first value before the first key and the last one after the last.
    float Evaluate(float time) const;
};

struct SpriteKeyframe {
    float time = 0;
    SpritePtr sprite;
};

// A method called by name on the object's behaviours (as SendMessage does) when the
// play head reaches `time`, once per pass.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    bool hasIntParameter = false;
    int intParameter = 0;
};

// Data for one animator state: tracks over the object's own properties, sprite swaps and
// events on a timeline of `duration` seconds that ends or loops.
class AnimationClip {
  public:
    std::string name;
    float duration = 1;
    bool loop = true;
    std::vector<AnimationTrack> tracks;
    std::vector<SpriteKeyframe> spriteKeys; // shown from each key's time on
    std::vector<AnimationEvent> events;

    AnimationClip& Track(AnimatedProperty property, std::vector<Keyframe> keys,
                         Interpolation interpolation = Interpolation::Linear);
    AnimationClip& SpriteKey(float time, SpritePtr sprite);
    AnimationClip& Event(float time, std::string functionName);
    AnimationClip& Event(float time, std::string functionName, int parameter);

    bool Animates(AnimatedProperty property) const;
    // The sprite shown at `time`, null when the clip swaps no sprites.
    SpritePtr SpriteAt(float time) const;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

} // namespace engine
