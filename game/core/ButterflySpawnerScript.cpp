/*
 * Spawns butterflies through a flag shared by Update and the Delay coroutine: Delay raises it
 * after a random wait, and Update lowers it, clones a template and starts the next wait. Start
 * raises it at once, so the first butterfly needs no wait. Clones stay listed until
 * LeftPlaneDestroyed removes them.
 */
#include "game/core/ButterflySpawnerScript.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"

namespace game {

void ButterflySpawnerScript::Start() {
    instantiateLeftPlane = true;
    StartCoroutine(Delay());
}

engine::Routine ButterflySpawnerScript::Delay() {
    co_await engine::Wait(engine::Random::Range(minLeftDelay, maxLeftDelay));
    instantiateLeftPlane = true;
}

void ButterflySpawnerScript::Update() {
    if (!instantiateLeftPlane || leftPlanesToInstantiate.empty()) return;
    instantiateLeftPlane = false;
    int index = engine::Random::Range(0, int(leftPlanesToInstantiate.size()));
    engine::GameObject* templ = leftPlanesToInstantiate[std::size_t(index)].Get();
    // A template that no longer exists costs one turn, but the next wait still starts, so spawning
    // goes on.
    if (templ) {
        engine::GameObject* clone = engine::Instantiate(*templ, templ->transform()->position());
        clone->transform()->SetEulerZ(0);
        leftPlanes.push_back(clone);
        // The clone is placed and listed before it becomes active.
        clone->SetActive(true);
        if (auto anim = clone->GetComponent<engine::Animator>()) anim->SetEnabled(true);
    }
    StartCoroutine(Delay());
}

void ButterflySpawnerScript::LeftPlaneDestroyed(engine::GameObject* tmp) {
    leftPlanes.erase(
        std::remove_if(leftPlanes.begin(), leftPlanes.end(),
                       [tmp](const engine::Ref<engine::GameObject>& r) { return r.Get() == tmp; }),
        leftPlanes.end());
}

} // namespace game
