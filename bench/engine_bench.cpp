// Engine frame cost without rendering, and how the 2D contact step grows with the number
// of colliders.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
struct Ticker : Behaviour {
    float age = 0;
    int touches = 0;
    int pulses = 0;
    bool pulsing = false;
    void Start() override {
        if (pulsing) StartCoroutine(Pulse());
    }
    void Update() override { age += Time::deltaTime(); }
    void OnTriggerStay2D(Collider2D&) override { ++touches; }
    Routine Pulse() {
        while (true) {
            ++pulses;
            co_await Wait(0.05f);
            co_await NextFrame();
        }
    }
};

// `count` colliders spread so that each touches a few others whatever the count: the area
// grows with the count, as a busier scene is also a larger one.
void SpreadColliders(Scene& s, int count, std::mt19937& rng) {
    float half = std::sqrt(float(count)) * 1.5f;
    std::uniform_real_distribution<float> at(-half, half), size(0.5f, 2.f);
    for (int i = 0; i < count; ++i) {
        GameObject* go = s.CreateGameObject("collider" + std::to_string(i));
        go->transform()->SetPosition(Vector3(at(rng), at(rng), 0));
        if (i % 4 == 0) {
            go->AddComponent<CircleCollider2D>()->radius = size(rng) / 2;
        } else {
            auto* box = go->AddComponent<BoxCollider2D>();
            box->size = {size(rng), size(rng)};
            box->isTrigger = i % 2 == 0;
        }
        go->AddComponent<Ticker>();
    }
}
} // namespace

// One frame of a busy scene: 2,000 objects with a behaviour each (100 of them running a timed
// sequence), 200 running tweens moving objects (the 100 colliders among them, so contacts
// come and go), physics; no renderer.
static void BM_EngineFrame(benchmark::State& state) {
    Log::SetStderr(false);
    Engine e;
    e.RegisterScene("Bench", [](Scene& s) {
        std::mt19937 rng(7);
        SpreadColliders(s, 100, rng);
        for (int i = 100; i < 2000; ++i) {
            auto* ticker = s.CreateGameObject("object" + std::to_string(i))->AddComponent<Ticker>();
            ticker->pulsing = i % 19 == 0;
        }
        std::uniform_real_distribution<float> at(-15, 15);
        for (int i = 0; i < 200; ++i) {
            Transform* t = s.Objects()[std::size_t(i)]->transform();
            Tweens::Move(t, Vector3(at(rng), at(rng), 0), 2.f).SetLoops(-1, LoopType::Yoyo);
        }
    });
    e.LoadSceneNow("Bench");
    e.Frame(1.f / 60);
    for (auto _ : state)
        e.Frame(1.f / 60);
    state.counters["tweens"] = double(Tweens::Count());
    state.counters["sequences"] = double(e.Routines().RunningCount());
    state.counters["colliders"] = double(Physics2D::ColliderCount());
    state.counters["contacts"] = double(Physics2D::ContactCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// The contact step alone at constant density: about n log n, not n squared.
static void BM_PhysicsStep(benchmark::State& state) {
    Log::SetStderr(false);
    const int count = int(state.range(0));
    Engine e;
    e.RegisterScene("Bench", [count](Scene& s) {
        std::mt19937 rng(11);
        SpreadColliders(s, count, rng);
    });
    e.LoadSceneNow("Bench");
    Physics2D::Step();
    for (auto _ : state)
        Physics2D::Step();
    state.SetComplexityN(count);
    state.counters["contacts"] = double(Physics2D::ContactCount());
}
BENCHMARK(BM_PhysicsStep)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1600)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oNLogN);

BENCHMARK_MAIN();
