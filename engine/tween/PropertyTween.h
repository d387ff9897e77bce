#pragma once
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenInstance.h"
#include "engine/tween/TweenProperty.h"

namespace engine {

enum class LoopType {
    Restart, // every loop runs start to end again
    Yoyo     // loops alternate end to start and back
};

// One property of one object driven to an end value over a duration, with an ease, a delay
// and loops. Made by the `Tweens` factories, configured through its `Tween` handle.
class PropertyTween : public TweenInstance {
  public:
    PropertyTween(Object* target, std::unique_ptr<TweenProperty> property, float duration);

    void SetEase(EaseFn ease);
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);
    void SetUpdate(bool unscaledTime) { unscaled = unscaledTime; }

    bool UsesUnscaledTime() const override { return unscaled; }
    float Duration() const { return duration; }

  protected:
    void Advance(Object& target, float dt) override;
    void CompleteNow(Object& target) override;
    void OnEnd(bool completed) override;

  private:
    void Start(Object& obj);
    float EndProgress() const;

    std::unique_ptr<TweenProperty> property;
    EaseFn ease = Ease::OutQuad;
    float duration;
    float delay = 0;
    float elapsed = 0; // inside the current loop
    long long loopsDone = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool started = false;
    bool unscaled = false;
};

} // namespace engine
