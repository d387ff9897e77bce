/*
 * Drives one property through its delay, loops and ease. The first Advance that outlasts the delay
 * calls Start, so Capture sees the object as it is at that moment and not when the tween was made.
 * Later calls add time, fold finished loops out of elapsed and apply the eased progress. The final
 * value is applied in OnEnd alone, so running out and CompleteNow land on the same value.
 */
#include "engine/tween/PropertyTween.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
float NonNegative(float v, const char* what) {
    if (std::isfinite(v) && v >= 0) return v;
    Log::Warning(std::string("tween ") + what + " " + std::to_string(v) + " is not a time; using 0");
    return 0;
}

// A missing property makes a tween that ends at once without its completion.
Object* TargetIf(Object* target, const std::unique_ptr<TweenProperty>& property) {
    return property ? target : nullptr;
}
} // namespace

// The base is initialised before the members, so TargetIf tests property_ before it is moved from.
PropertyTween::PropertyTween(Object* target_, std::unique_ptr<TweenProperty> property_, float duration_)
    : TweenInstance(TargetIf(target_, property_)), property(std::move(property_)),
      duration(NonNegative(duration_, "duration")) {}

void PropertyTween::SetEase(EaseFn e) {
    if (e)
        ease = e;
    else
        Log::Warning("tween ease is empty; keeping the current one");
}

void PropertyTween::SetDelay(float seconds) {
    delay = NonNegative(seconds, "delay");
}

void PropertyTween::SetLoops(int count, LoopType type) {
    if (count == 0 || count < -1) {
        Log::Warning("tween loop count " + std::to_string(count) + " is not valid; playing once");
        count = 1;
    }
    loops = count;
    loopType = type;
}

void PropertyTween::CompleteNow(Object& obj) {
    // A tween completed during its delay must still capture before OnEnd applies the end value.
    if (!started) Start(obj);
    End(State::Completed);
}

void PropertyTween::Advance(Object& obj, float dt) {
    if (!started) {
        delay -= dt;
        if (delay > 0) return;
        // The time beyond the delay counts for the tween: with 0.1 s of delay left, a step of 0.25
        // s starts it 0.15 s in.
        dt = -delay;
        Start(obj);
    } else if (dt <= 0) {
        return; // frozen time: leave the value alone so code may still set it by hand
    }
    // Must come before the divisions by duration below.
    if (duration <= 0) {
        End(State::Completed);
        return;
    }
    elapsed += dt;
    if (elapsed >= duration) {
        // One long step can pass several loops: elapsed 0.875 with duration 0.25 passes 3 and
        // leaves 0.125. The cap keeps the conversion to long long in range when duration is tiny.
        double whole = std::floor(double(elapsed) / duration);
        long long passed = whole > 1e15 ? 1000000000000000LL : static_cast<long long>(whole);
        if (loops >= 0 && loopsDone + passed >= loops) {
            End(State::Completed);
            return;
        }
        loopsDone += passed;
        elapsed = std::fmod(elapsed, duration);
    }
    float progress = elapsed / duration;
    if (loopType == LoopType::Yoyo && loopsDone % 2 == 1) progress = 1 - progress;
    property->Apply(obj, ease(progress));
}

void PropertyTween::Start(Object& obj) {
    started = true;
    delay = 0;
    property->Capture(obj);
}

float PropertyTween::EndProgress() const {
    // Two Yoyo loops end back at the start (0), three at the end (1); an endless tween that is
    // completed by hand ends at 1.
    bool endsBackwards = loopType == LoopType::Yoyo && loops > 0 && (loops - 1) % 2 == 1;
    return endsBackwards ? 0.f : 1.f;
}

void PropertyTween::OnEnd(bool completed) {
    if (!completed) return;
    if (Object* obj = Target()) property->Apply(*obj, EndProgress());
}

} // namespace engine
