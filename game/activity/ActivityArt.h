#pragma once
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Math.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ColourSubstitution.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game::activity {

// A drawing of assets/art whose world size stays the art's own at a transform scale of
// `restScale` (an activity sets some objects to fixed scales such as 0.6).
engine::SpritePtr ArtSprite(const std::string& artPath, float restScale = 1,
                            const engine::ColourSubstitution& colours = {},
                            engine::Vector2 pivot = {0.5f, 0.5f});

// A world sprite object under `parent` at a local position, drawn at its art size.
engine::SpriteRenderer* Place(const std::string& name, const std::string& artPath, engine::Transform* parent,
                              engine::Vector3 localPosition, engine::SortingLayer layer, int order,
                              float restScale = 1, const engine::ColourSubstitution& colours = {},
                              engine::Vector2 pivot = {0.5f, 0.5f});

// A box collider in the object's own units, sized and placed in world units at `worldScale`.
engine::BoxCollider2D* Box(engine::GameObject* go, engine::Vector2 worldSize,
                           engine::Vector2 worldOffset = {0, 0}, float worldScale = 1, bool trigger = false);

// An empty child holding only a box collider (the working parts of the tools).
engine::GameObject* ColliderChild(const std::string& name, engine::Transform* parent,
                                  engine::Vector3 localPosition, engine::Vector2 size, bool trigger = false);

// A soft glow: alpha from `low` to 1 and back every `period` seconds. The hints glow
// rather than swell, so their drawings keep one size on screen.
engine::AnimationClip Glow(float low = 0.45f, float period = 0.9f);

// An animator with one state that starts switched off (the code switches it on).
void Animate(engine::GameObject* go, const std::string& state, engine::AnimationClip clip,
             bool enabled = false);

} // namespace game::activity
