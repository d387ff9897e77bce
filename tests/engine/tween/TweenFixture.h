#pragma once
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/render/ColorTarget.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace tweentest {

// A tintable component of our own, so these tests do not depend on any renderer.
struct Tint : engine::Component, engine::ColorTarget {
    engine::Color color{0.2f, 0.4f, 0.6f, 0.9f};
    engine::Color GetColor() const override { return color; }
    void SetColor(const engine::Color& c) override { color = c; }
};

// A fresh engine with an empty loaded scene; frames advance by exact binary fractions so
// "after the duration" means exactly that.
struct TweenFixture {
    engine::Engine e;
    TweenFixture() {
        e.RegisterScene("T", [](engine::Scene&) {});
        e.LoadSceneNow("T");
    }
    engine::Transform* Make(const char* name, engine::Vector3 position = {}) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go->transform();
    }
    void Run(float seconds, float step = 0.125f) {
        for (float t = 0; t < seconds; t += step)
            e.Frame(step);
    }
};

} // namespace tweentest
