/*
 * Builds the sprite objects, box colliders and glow animations an activity's scene is put together
 * from. Place takes its picture from ArtSprite, which makes up for the transform's scale in the
 * sprite's pixels per unit, and ColliderChild takes its collider from Box. A clip from Glow can go
 * to Animate, which adds it to the object's animator as a named state.
 */
#include "game/activity/ActivityArt.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "game/core/SceneKit.h"

namespace game::activity {

using namespace engine;

SpritePtr ArtSprite(const std::string& artPath, float restScale, const ColourSubstitution& colours,
                    Vector2 pivot) {
    SpritePtr shared = Assets::Sprite(kit::Art(artPath), pivot, colours);
    if (restScale == 1 || restScale <= 0 || !shared) return shared;
    // The sprite from Assets is copied, not changed, as other objects may draw it. At 100 pixels
    // per unit and restScale 0.6 the copy has 60: 300 pixels make 5 units, which the transform
    // brings back to 3.
    auto own = std::make_shared<engine::Sprite>(*shared);
    own->pixelsPerUnit = shared->pixelsPerUnit * restScale;
    return own;
}

SpriteRenderer* Place(const std::string& name, const std::string& artPath, Transform* parent,
                      Vector3 localPosition, SortingLayer layer, int order, float restScale,
                      const ColourSubstitution& colours, Vector2 pivot) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(localPosition);
    if (restScale != 1) go->transform()->SetLocalScale({restScale, restScale, 1});
    SpriteRenderer* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = ArtSprite(artPath, restScale, colours, pivot);
    sr->sortingLayer = layer;
    sr->sortingOrder = order;
    return sr;
}

BoxCollider2D* Box(GameObject* go, Vector2 worldSize, Vector2 worldOffset, float worldScale, bool trigger) {
    BoxCollider2D* box = go->AddComponent<BoxCollider2D>();
    // The transform scales the collider too, so a world width of 3 at worldScale 0.6 is stored as
    // 5. A worldScale of zero would divide by zero.
    box->size = worldSize / worldScale;
    box->offset = worldOffset / worldScale;
    box->isTrigger = trigger;
    return box;
}

GameObject* ColliderChild(const std::string& name, Transform* parent, Vector3 localPosition, Vector2 size,
                          bool trigger) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(localPosition);
    Box(go, size, {0, 0}, 1, trigger);
    return go;
}

AnimationClip Glow(float low, float period) {
    AnimationClip clip;
    clip.name = "glow";
    clip.duration = period;
    // The last key equals the first, so a repeat shows no jump.
    clip.Track(AnimatedProperty::Alpha, {{0, low}, {period / 2, 1}, {period, low}}, Interpolation::Smooth);
    return clip;
}

void Animate(GameObject* go, const std::string& state, AnimationClip clip, bool enabled) {
    Animator* anim = go->GetComponent<Animator>();
    if (!anim) anim = go->AddComponent<Animator>();
    anim->AddState(state, std::move(clip));
    anim->SetEnabled(enabled);
}

} // namespace game::activity
