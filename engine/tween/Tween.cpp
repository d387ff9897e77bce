/*
 * Forwards the calls made on a handle to the PropertyTween behind it. Access goes through Get, so
 * on an inert handle the setters and Kill do nothing and the queries give false or 0. Setters
 * return the handle itself, which allows chaining.
 */
#include "engine/tween/Tween.h"

namespace engine {

PropertyTween* Tween::Get() const {
    PropertyTween* t = ref.Get();
    // A tween whose target was destroyed stays in the Running state until its next Step, so the
    // target is tested too.
    return t && t->IsRunning() && t->TargetAlive() ? t : nullptr;
}

Tween& Tween::SetEase(EaseFn ease) {
    if (PropertyTween* t = Get()) t->SetEase(ease);
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (PropertyTween* t = Get()) t->SetDelay(seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (PropertyTween* t = Get()) t->SetLoops(loops, type);
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    if (PropertyTween* t = Get()) t->SetUpdate(unscaledTime);
    return *this;
}
Tween& Tween::SetId(int id) {
    if (PropertyTween* t = Get()) t->SetId(id);
    return *this;
}
Tween& Tween::SetId(std::string id) {
    if (PropertyTween* t = Get()) t->SetId(std::move(id));
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> action) {
    if (PropertyTween* t = Get()) t->OnComplete(std::move(action));
    return *this;
}

void Tween::Kill(bool complete) const {
    if (PropertyTween* t = Get()) t->Kill(complete);
}

bool Tween::IsRunning() const {
    return Get() != nullptr;
}
bool Tween::UsesUnscaledTime() const {
    PropertyTween* t = Get();
    return t && t->UsesUnscaledTime();
}
float Tween::Duration() const {
    PropertyTween* t = Get();
    return t ? t->Duration() : 0.f;
}

} // namespace engine
