#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace game::activity {

// `next` called on `self` only while that behaviour still exists: a completion that outlives
// its scene (a tween of a kept object, a button's last scale) does nothing instead of reaching
// a destroyed behaviour. `next` may be any callable (a lambda): `self` alone says what T is.
template <class T>
std::function<void()> WhileAlive(T* self, std::type_identity_t<std::function<void(T&)>> next) {
    engine::Ref<T> weak(self);
    return [weak, next = std::move(next)] {
        if (weak && next) next(*weak.Get());
    };
}

// The tween, with `next` run on `self` when it completes (not when it is killed), while `self`
// exists.
template <class T>
engine::Tween Then(T* self, engine::Tween tween, std::type_identity_t<std::function<void(T&)>> next) {
    return tween.OnComplete(WhileAlive(self, std::move(next)));
}

// A tween that only takes time, owned by `owner`: a hand-over whose object the scene lacks waits
// as long as the step would, rather than stalling.
inline engine::Tween Timer(engine::Object* owner, float duration) {
    return engine::Tweens::To(
        engine::Ref<engine::Object>(owner), [] { return 0.f; }, [](float) {}, 0.f, duration);
}

} // namespace game::activity
