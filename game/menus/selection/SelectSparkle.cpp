/*
 * Builds the one-shot particle burst for a choice and attaches the ParticleOverlay that draws it.
 * The system stays idle until its owner moves it into place and calls Play.
 */
#include "game/menus/selection/SelectSparkle.h"

#include "engine/assets/Assets.h"
#include "engine/object/GameObject.h"
#include "game/core/ParticleOverlay.h"
#include "game/core/SceneKit.h"

namespace game {

using namespace engine;

ParticleSystem* BuildSelectSparkle(const std::string& name) {
    auto* ps = GameObject::Create(name)->AddComponent<ParticleSystem>();
    ps->sprite = Assets::Sprite(kit::Art("decor/sparkle.svg"));
    // Behind the background: the overlay draws the sparkles, in front of the canvas.
    ps->sortingLayer = SortingLayer::Background;
    ps->sortingOrder = -1000;
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 1.2f;
    ps->emissionRate = 0;
    // With no steady emission these bursts are the whole effect: 36 sparkles at the start and 18
    // more after 0.15 seconds, 54 in all.
    ps->bursts = {{0, 36}, {0.15f, 18}};
    ps->shapeRadius = 1.2f;
    ps->startLifetime = {0.6f, 1.1f};
    ps->startSpeed = {3.5f, 7.f};
    ps->startSize = {0.25f, 0.6f};
    ps->startRotation = {0, 45};
    ps->angularVelocity = {-90, 90};
    ps->startColorMin = Color{1, 0.83f, 0.35f, 1}; // sun
    ps->startColorMax = Color::white();
    ps->gravity = {0, -4};
    ps->endSizeMultiplier = 0.4f;
    ps->gameObject()->AddComponent<ParticleOverlay>()->particles = ps;
    return ps;
}

} // namespace game
