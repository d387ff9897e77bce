/*
 * The factories pair a target with a property object that can read the start value and write a
 * blended one, and Make hands both to the current TweenManager, which owns the resulting tween.
 * Sequence adds a SequenceTween the same way. Capture has to run before Apply, since Apply blends
 * from what Capture stored. The properties cast the Object they receive straight to Transform,
 * Image or Camera, which holds because the factory that builds a property also passes a target of
 * that type. Bad input logs a warning and still returns a handle, so chained calls keep working.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/object/Transform.h"
#include "engine/render/ColorTarget.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// A value behind a getter and a setter (the generic To).
template <class T> class AccessorProperty : public TweenProperty {
  public:
    // Both functions must be non-empty, which MakeAccessor checks first: calling an empty
    // std::function throws.
    AccessorProperty(std::function<T()> get_, std::function<void(T)> set_, T end_)
        : get(std::move(get_)), set(std::move(set_)), end(end_) {}
    void Capture(Object&) override { start = get(); }
    // The object is ignored because the accessors reach the value themselves; the target just ties
    // the tween to a lifetime.
    void Apply(Object&, float t) override { set(TweenLerp(start, end, t)); }

  private:
    std::function<T()> get;
    std::function<void(T)> set;
    T start{};
    T end;
};

enum class Space { World, Local };

Vector3 PositionOf(const Transform& t, Space s) {
    return s == Space::World ? t.position() : t.localPosition();
}
void SetPositionOf(Transform& t, Space s, Vector3 p) {
    if (s == Space::World)
        t.SetPosition(p);
    else
        t.SetLocalPosition(p);
}

// Writes all three coordinates on each step, so it overrides a single-axis move of the same
// transform that was stepped earlier in the frame.
class MoveProperty : public TweenProperty {
  public:
    MoveProperty(Space s, Vector3 e) : space(s), end(e) {}
    void Capture(Object& o) override { start = PositionOf(static_cast<Transform&>(o), space); }
    void Apply(Object& o, float t) override {
        SetPositionOf(static_cast<Transform&>(o), space, TweenLerp(start, end, t));
    }

  private:
    Space space;
    Vector3 start, end;
};

// One axis only; the others are read back every step so another tween may drive them.
class AxisMoveProperty : public TweenProperty {
  public:
    AxisMoveProperty(Space s, int a, float e) : space(s), axis(a), end(e) {}
    void Capture(Object& o) override {
        Vector3 p = PositionOf(static_cast<Transform&>(o), space);
        start = Axis(p);
    }
    // Reads the position, replaces one coordinate and writes it back. With MoveX and MoveY on one
    // transform at (2, 7), the first may write (3, 7) and the second then keeps that 3 while
    // changing y.
    void Apply(Object& o, float t) override {
        auto& tr = static_cast<Transform&>(o);
        Vector3 p = PositionOf(tr, space);
        Axis(p) = TweenLerp(start, end, t);
        SetPositionOf(tr, space, p);
    }

  private:
    // Axis 0 is x and any other number is y; z cannot be driven. It returns a reference into the
    // caller's local copy, so nothing reaches the transform until SetPositionOf.
    float& Axis(Vector3& v) const { return axis == 0 ? v.x : v.y; }
    Space space;
    int axis;
    float start = 0, end;
};

// The straight path from start to end plus `jumps` parabolic arcs of height `power`; each
// arc lands back on the path, the last one on the end point.
class JumpProperty : public TweenProperty {
  public:
    JumpProperty(Space s, Vector3 e, float p, int j) : space(s), end(e), power(p), jumps(j) {}
    void Capture(Object& o) override { start = PositionOf(static_cast<Transform&>(o), space); }
    void Apply(Object& o, float t) override {
        Vector3 p = TweenLerp(start, end, t);
        // The arc is left out at the ends so that they stay exactly the captured start and the
        // requested end.
        if (t != 0 && t != 1) {
            float phase = t * float(jumps);
            // `f` is the progress within the current hop, and 4f(1 - f) is 0 at its ends and 1 in
            // its middle. With 2 jumps, t = 0.25 gives phase 0.5 and the full `power`; t = 0.5
            // gives phase 1, f = 0, and touches the path. Because floor rounds down, f stays
            // within 0..1 even when an overshooting curve passes 1 or drops below 0: t = -0.1
            // gives phase -0.2 and f = 0.8.
            float f = phase - std::floor(phase);
            p.y += power * 4 * f * (1 - f);
        }
        SetPositionOf(static_cast<Transform&>(o), space, p);
    }

  private:
    Space space;
    Vector3 start, end;
    float power;
    int jumps;
};

// Drives the local scale; there is no world variant, so no Space is kept.
class ScaleProperty : public TweenProperty {
  public:
    explicit ScaleProperty(Vector3 e) : end(e) {}
    void Capture(Object& o) override { start = static_cast<Transform&>(o).localScale(); }
    void Apply(Object& o, float t) override {
        static_cast<Transform&>(o).SetLocalScale(TweenLerp(start, end, t));
    }

  private:
    Vector3 start, end;
};

class RotateProperty : public TweenProperty {
  public:
    RotateProperty(Space s, float e) : space(s), end(e) {}
    void Capture(Object& o) override {
        auto& tr = static_cast<Transform&>(o);
        start = space == Space::World ? tr.eulerZ() : tr.localEulerZ();
        // From 350 to 10 the difference is -340 and the remainder is 20. Whole turns drop out as
        // well: going from 0 to 360 gives 0, so the object does not spin.
        turn = std::remainder(end - start, 360.f); // -180..180: the short way
    }
    void Apply(Object& o, float t) override {
        auto& tr = static_cast<Transform&>(o);
        // The last step writes `end` itself, because start + turn can be the same direction under
        // another number: 350 + 20 is 370, not 10.
        float angle = t == 1 ? end : start + turn * t;
        if (space == Space::World)
            tr.SetEulerZ(angle);
        else
            tr.SetLocalEulerZ(angle);
    }

  private:
    Space space;
    float start = 0, turn = 0, end;
};

// `color` lives as long as the tween's target (the same object), which the tween checks
// before every step.
class ColorProperty : public TweenProperty {
  public:
    // `e` is used whole for a tint, but with `alpha` set just its `a` counts.
    ColorProperty(ColorTarget* c, Color e, bool alpha) : color(c), end(e), alphaOnly(alpha) {}
    void Capture(Object&) override { start = color->GetColor(); }
    void Apply(Object&, float t) override {
        // Writing the alpha alone leaves red, green and blue to whoever else sets them, so a fade
        // can run beside other colour changes.
        if (alphaOnly)
            color->SetAlpha(TweenLerp(start.a, end.a, t));
        else
            color->SetColor(TweenLerp(start, end, t));
    }

  private:
    ColorTarget* color;
    Color start, end;
    bool alphaOnly;
};

class FillProperty : public TweenProperty {
  public:
    explicit FillProperty(float e) : end(e) {}
    void Capture(Object& o) override { start = static_cast<Image&>(o).fillAmount(); }
    void Apply(Object& o, float t) override {
        // The blend is passed on unclamped, so an overshooting curve can hand over values outside
        // 0..1.
        static_cast<Image&>(o).SetFillAmount(TweenLerp(start, end, t));
    }

  private:
    float start = 0, end;
};

class OrthoSizeProperty : public TweenProperty {
  public:
    explicit OrthoSizeProperty(float e) : end(e) {}
    void Capture(Object& o) override { start = static_cast<Camera&>(o).orthographicSize; }
    void Apply(Object& o, float t) override {
        static_cast<Camera&>(o).orthographicSize = TweenLerp(start, end, t);
    }

  private:
    float start = 0, end;
};

// The camera's object moves, but the tween belongs to the camera, so killing the camera's
// tweens stops both its zoom and its move.
class CameraMoveProperty : public TweenProperty {
  public:
    explicit CameraMoveProperty(Vector3 e) : end(e) {}
    // The target arrives as the camera, so its transform is looked up on each call and no pointer
    // to it is stored.
    void Capture(Object& o) override { start = static_cast<Camera&>(o).transform()->position(); }
    void Apply(Object& o, float t) override {
        static_cast<Camera&>(o).transform()->SetPosition(TweenLerp(start, end, t));
    }

  private:
    Vector3 start, end;
};

// Shared end of the property factories. A null target gets a warning but still an instance, so the
// caller has something to chain on. `kind` serves the log text alone, and `property` may be null
// when it comes from MakeAccessor.
Tween Make(Object* target, const char* kind, std::unique_ptr<TweenProperty> property, float duration) {
    if (!target) Log::Warning(std::string("tween ") + kind + " has no target; it does nothing");
    return Tween(
        &TweenManager::Current().Add(std::make_unique<PropertyTween>(target, std::move(property), duration)));
}

template <class T>
Tween MakeAccessor(Ref<Object> target, std::function<T()> get, std::function<void(T)> set, T end,
                   float duration) {
    // Checked here because the functions would otherwise first be called much later, inside a
    // step. If the target is missing too, Make logs its own warning as well.
    if (!get || !set) {
        Log::Warning("tween of a value has no getter or setter; it does nothing");
        return Make(target.Get(), "of a value", nullptr, duration);
    }
    return Make(target.Get(), "of a value",
                std::make_unique<AccessorProperty<T>>(std::move(get), std::move(set), end), duration);
}

// Cleans up the numbers before JumpProperty uses them. With 0 jumps the phase would stay 0 and no
// arc would appear, so anything below 1 becomes 1. A negative power is let through and makes the
// arcs dip below the path.
Tween MakeJump(Transform* t, Space space, Vector3 end, float power, int jumps, float duration) {
    if (jumps < 1) {
        Log::Warning("jump tween with " + std::to_string(jumps) + " jumps; making one");
        jumps = 1;
    }
    // An infinite power times the zero at a landing would be NaN and would spread into the
    // position.
    if (!std::isfinite(power)) {
        Log::Warning("jump tween power is not a number; moving without hops");
        power = 0;
    }
    return Make(t, "Jump", std::make_unique<JumpProperty>(space, end, power, jumps), duration);
}
// Casts across from the colour interface to the engine object that implements it. Null, or a
// colour target that is not an Object, gives null and so ends in Make's warning about a missing
// target.
Object* AsObject(ColorTarget* c) {
    return dynamic_cast<Object*>(c);
}

} // namespace

// In the three To overloads the value type follows from the arguments. The Ref is resolved once,
// while the tween is made, so a target destroyed before that counts as missing.
Tween Tweens::To(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float end,
                 float duration) {
    return MakeAccessor(target, std::move(get), std::move(set), end, duration);
}
Tween Tweens::To(Ref<Object> target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                 Vector3 end, float duration) {
    return MakeAccessor(target, std::move(get), std::move(set), end, duration);
}
Tween Tweens::To(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                 float duration) {
    return MakeAccessor(target, std::move(get), std::move(set), end, duration);
}

Tween Tweens::Move(Transform* t, Vector3 end, float duration) {
    return Make(t, "Move", std::make_unique<MoveProperty>(Space::World, end), duration);
}
Tween Tweens::MoveX(Transform* t, float end, float duration) {
    return Make(t, "MoveX", std::make_unique<AxisMoveProperty>(Space::World, 0, end), duration);
}
Tween Tweens::MoveY(Transform* t, float end, float duration) {
    return Make(t, "MoveY", std::make_unique<AxisMoveProperty>(Space::World, 1, end), duration);
}
Tween Tweens::LocalMove(Transform* t, Vector3 end, float duration) {
    return Make(t, "LocalMove", std::make_unique<MoveProperty>(Space::Local, end), duration);
}
Tween Tweens::LocalMoveX(Transform* t, float end, float duration) {
    return Make(t, "LocalMoveX", std::make_unique<AxisMoveProperty>(Space::Local, 0, end), duration);
}
Tween Tweens::LocalMoveY(Transform* t, float end, float duration) {
    return Make(t, "LocalMoveY", std::make_unique<AxisMoveProperty>(Space::Local, 1, end), duration);
}

Tween Tweens::Jump(Transform* t, Vector3 end, float power, int jumps, float duration) {
    return MakeJump(t, Space::World, end, power, jumps, duration);
}
Tween Tweens::LocalJump(Transform* t, Vector3 end, float power, int jumps, float duration) {
    return MakeJump(t, Space::Local, end, power, jumps, duration);
}

Tween Tweens::Scale(Transform* t, Vector3 end, float duration) {
    return Make(t, "Scale", std::make_unique<ScaleProperty>(end), duration);
}
Tween Tweens::Scale(Transform* t, float end, float duration) {
    // Sets z as well, so a flat object also ends with a z scale of `end`.
    return Scale(t, Vector3(end, end, end), duration);
}

Tween Tweens::RotateZ(Transform* t, float endDegrees, float duration) {
    return Make(t, "RotateZ", std::make_unique<RotateProperty>(Space::World, endDegrees), duration);
}
Tween Tweens::LocalRotateZ(Transform* t, float endDegrees, float duration) {
    return Make(t, "LocalRotateZ", std::make_unique<RotateProperty>(Space::Local, endDegrees), duration);
}

// The tween watches the Object side of `c` while the property writes through the ColorTarget side;
// both are the same object, so one lifetime check covers the two pointers.
Tween Tweens::ColorTo(ColorTarget* c, Color end, float duration) {
    return Make(AsObject(c), "ColorTo", std::make_unique<ColorProperty>(c, end, false), duration);
}
// The zeros for red, green and blue are fillers that are not written, since the last argument
// selects alpha only.
Tween Tweens::Fade(ColorTarget* c, float endAlpha, float duration) {
    return Make(AsObject(c), "Fade", std::make_unique<ColorProperty>(c, Color(0, 0, 0, endAlpha), true),
                duration);
}

Tween Tweens::Fill(Image* image, float end, float duration) {
    return Make(image, "Fill", std::make_unique<FillProperty>(end), duration);
}

Tween Tweens::OrthoSize(Camera* camera, float end, float duration) {
    return Make(camera, "OrthoSize", std::make_unique<OrthoSizeProperty>(end), duration);
}
Tween Tweens::CameraMove(Camera* camera, Vector3 end, float duration) {
    return Make(camera, "CameraMove", std::make_unique<CameraMoveProperty>(end), duration);
}

// The sequence goes into the manager's list like any other tween and is owned there; the returned
// handle only refers to it.
TweenSequence Tweens::Sequence(Object* owner) {
    if (!owner) Log::Warning("tween sequence has no owner; it does nothing");
    return TweenSequence(&TweenManager::Current().Add(std::make_unique<SequenceTween>(owner)));
}

} // namespace engine
