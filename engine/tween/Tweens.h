#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

class Camera;
class ColorTarget;
class Image;
class Transform;

// The tweens the game makes, in its own words. Each factory starts a tween (out-quad unless
// SetEase says otherwise) that captures its start value when it begins, after any delay.
// A missing target logs a warning and gives a tween that does nothing.
struct Tweens {
    // Any value reachable through a getter/setter pair; `target` is the object the value
    // belongs to: the tween ends silently when it is destroyed and is killed with it.
    static Tween To(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float end,
                    float duration);
    static Tween To(Ref<Object> target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                    Vector3 end, float duration);
    static Tween To(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                    float duration);

    // Positions: world or local; the single-axis kinds leave the other axes as they are
    // each frame, so they combine with a tween of another axis.
    static Tween Move(Transform* t, Vector3 end, float duration);
    static Tween MoveX(Transform* t, float end, float duration);
    static Tween MoveY(Transform* t, float end, float duration);
    static Tween LocalMove(Transform* t, Vector3 end, float duration);
    static Tween LocalMoveX(Transform* t, float end, float duration);
    static Tween LocalMoveY(Transform* t, float end, float duration);
    // Hops to `end` in world space: `jumps` arcs rising `power` above the straight path.
    static Tween Jump(Transform* t, Vector3 end, float power, int jumps, float duration);
    static Tween LocalJump(Transform* t, Vector3 end, float power, int jumps, float duration);

    // Local scale, per axis or the same on all three.
    static Tween Scale(Transform* t, Vector3 end, float duration);
    static Tween Scale(Transform* t, float end, float duration);

    // Z rotation in degrees, the short way round (350 to 10 turns 20 degrees).
    static Tween RotateZ(Transform* t, float endDegrees, float duration);
    static Tween LocalRotateZ(Transform* t, float endDegrees, float duration);

    // Tint of anything with a colour (sprite renderers, UI images and texts).
    static Tween ColorTo(ColorTarget* c, Color end, float duration);
    static Tween Fade(ColorTarget* c, float endAlpha, float duration);
    // How much of a filled UI image shows, 0..1.
    static Tween Fill(Image* image, float end, float duration);

    // Camera: visible half-height, and the world position of its object.
    static Tween OrthoSize(Camera* camera, float end, float duration);
    static Tween CameraMove(Camera* camera, Vector3 end, float duration);

    // A sequence of tweens, waits and calls (see TweenSequence), bound to `owner`: it ends,
    // with its tweens, when the owner is destroyed, and a kill of the owner's tweens stops it.
    static TweenSequence Sequence(Object* owner);

    // Stopping and asking, on the running engine's tweens; see TweenManager.
    static int KillAll(bool complete = false) { return Manager().KillAll(complete); }
    static int Kill(const Object* target, bool complete = false) { return Manager().Kill(target, complete); }
    template <class T> static int Kill(const Ref<T>& target, bool complete = false) {
        return Manager().Kill(target.Get(), complete);
    }
    static int Kill(int id, bool complete = false) { return Manager().Kill(id, complete); }
    static int Kill(const std::string& id, bool complete = false) { return Manager().Kill(id, complete); }
    static bool IsTweening(const Object* target) { return Manager().IsTweening(target); }
    template <class T> static bool IsTweening(const Ref<T>& target) {
        return Manager().IsTweening(target.Get());
    }
    static std::size_t Count() { return Manager().Count(); }

  private:
    static TweenManager& Manager() { return TweenManager::Current(); }
};

} // namespace engine
