#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Guarded.h"

namespace engine {
namespace {
float NonNegative(float v, const char* what) {
    if (std::isfinite(v) && v >= 0) return v;
    Log::Warning(std::string("tween ") + what + " " + std::to_string(v) + " is not a time; using 0");
    return 0;
}
} // namespace

Tween::Tween(Object* target_, std::unique_ptr<TweenProperty> property_, float duration_)
    : target(target_), property(std::move(property_)), duration(NonNegative(duration_, "duration")) {
    if (auto go = dynamic_cast<GameObject*>(target_))
        owner = go;
    else if (auto c = dynamic_cast<Component*>(target_))
        owner = c->gameObject();
    if (!target_ || !property) state = State::Killed;
}

Tween& Tween::SetEase(EaseFn e) {
    if (e)
        ease = e;
    else
        Log::Warning("tween ease is empty; keeping the current one");
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay = NonNegative(seconds, "delay");
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (count == 0 || count < -1) {
        Log::Warning("tween loop count " + std::to_string(count) + " is not valid; playing once");
        count = 1;
    }
    loops = count;
    loopType = type;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetId(int id) {
    intId = id;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    stringId = std::move(id);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    onComplete = std::move(action);
    return *this;
}

bool Tween::IsOn(const Object& other) const {
    return target.Get() == &other || owner.Get() == &other;
}

void Tween::Kill(bool complete) {
    if (state != State::Running) return;
    Object* obj = complete ? target.Get() : nullptr;
    if (!obj) {
        state = State::Killed;
        return;
    }
    if (!started) Start(*obj);
    Finish(*obj);
}

void Tween::Advance(float dt) {
    if (state != State::Running) return;
    Object* obj = target.Get();
    if (!obj) { // the target was destroyed: the tween ends without its completion
        state = State::Killed;
        return;
    }
    if (!started) {
        delay -= dt;
        if (delay > 0) return;
        dt = -delay;
        Start(*obj);
    } else if (dt <= 0) {
        return; // frozen time: leave the value alone so code may still set it by hand
    }
    if (duration <= 0) {
        Finish(*obj);
        return;
    }
    elapsed += dt;
    if (elapsed >= duration) {
        double whole = std::floor(double(elapsed) / duration);
        long long passed = whole > 1e15 ? 1000000000000000LL : static_cast<long long>(whole);
        if (loops >= 0 && loopsDone + passed >= loops) {
            Finish(*obj);
            return;
        }
        loopsDone += passed;
        elapsed = std::fmod(elapsed, duration);
    }
    float progress = elapsed / duration;
    if (loopType == LoopType::Yoyo && loopsDone % 2 == 1) progress = 1 - progress;
    property->Apply(*obj, ease(progress));
}

void Tween::Start(Object& obj) {
    started = true;
    delay = 0;
    property->Capture(obj);
}

float Tween::EndProgress() const {
    bool endsBackwards = loopType == LoopType::Yoyo && loops > 0 && (loops - 1) % 2 == 1;
    return endsBackwards ? 0.f : 1.f;
}

void Tween::Finish(Object& obj) {
    state = State::Completed; // before the action, so a kill from inside it is a no-op
    property->Apply(obj, EndProgress());
    if (onComplete) Guarded("tween completion", onComplete);
}

} // namespace engine
