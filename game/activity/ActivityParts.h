#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"

namespace engine {
class Animator;
class Collider2D;
} // namespace engine

// The small pieces every activity works its scene with. Each takes a missing object (an empty
// handle, a null pointer, a part the scene lacks) as nothing to do, so a scene short of a piece
// plays on without it.
namespace game::activity {

engine::Animator* AnimationOf(engine::GameObject* go);
// Switches the object's animator (a tool's or a hint's idle glow) on or off.
void SetAnimation(engine::GameObject* go, bool on);
engine::Collider2D* ColliderOf(engine::GameObject* go);
// The collider of child `child` (the working part of a tool, the face's touch area).
engine::Collider2D* ChildCollider(engine::GameObject* go, int child);
bool Overlap(engine::Collider2D* a, engine::Collider2D* b);
// Whether the colliders of two objects overlap.
bool Touches(engine::GameObject* a, engine::GameObject* b);
bool Contains(engine::GameObject* go, engine::Vector3 point);
// Every sprite display of the object and its children (the hidden ones too with `includeHidden`)
// drawn on `layer`: a picked tool is drawn above everything, and back in its place once let go.
void SetLayer(engine::GameObject* go, engine::SortingLayer layer, bool includeHidden);
void Show(engine::GameObject* go, bool shown);
inline void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    Show(go.Get(), shown);
}
void SetColor(engine::GameObject* go, engine::Color c);
void SetInteractable(engine::GameObject* go, bool on);

// A sound effect through the game's sound manager (silent while there is none).
void PlayOnce(const engine::AudioClipPtr& clip);
// The button click.
void Click();
// A burst from the start, at `at` when given (the burst keeps its own depth).
void Burst(const engine::Ref<engine::ParticleSystem>& ps, engine::GameObject* at = nullptr);
void BurstAt(const engine::Ref<engine::ParticleSystem>& ps, engine::Vector3 where);
void StopParticles(const engine::Ref<engine::ParticleSystem>& ps);

// The world point under a screen point (at the camera's depth; see Flat).
engine::Vector3 ScreenToWorld(engine::Vector2 screen);
inline engine::Vector3 Flat(engine::Vector3 p) {
    return {p.x, p.y, 0};
}

} // namespace game::activity
