/*
 * Finds a part of a scene object and acts on it, doing nothing when the object or component is
 * missing. AnimationOf and ColliderOf carry the null checks, so SetAnimation, Touches and Contains
 * can pass on whatever they are given. Hit tests work on collider bounds, sounds go through the
 * SoundManager instance, and a particle burst is stopped before it is played again.
 */
#include "game/activity/ActivityParts.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ColorTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Selectable.h"
#include "game/core/SoundManager.h"

namespace game::activity {

using namespace engine;

Animator* AnimationOf(GameObject* go) {
    return go ? go->GetComponent<Animator>() : nullptr;
}

void SetAnimation(GameObject* go, bool on) {
    if (Animator* anim = AnimationOf(go)) anim->SetEnabled(on);
}

Collider2D* ColliderOf(GameObject* go) {
    return go ? go->GetComponent<Collider2D>() : nullptr;
}

Collider2D* ChildCollider(GameObject* go, int child) {
    // An index outside the child list gives null, which Overlap then counts as no contact.
    if (!go || child < 0 || child >= go->transform()->childCount()) return nullptr;
    return ColliderOf(go->transform()->GetChild(child)->gameObject());
}

bool Overlap(Collider2D* a, Collider2D* b) {
    // Bounds are compared, not exact outlines, so a round or turned collider can count as touching
    // at its empty corners.
    return a && b && a->bounds().Intersects(b->bounds());
}

bool Touches(GameObject* a, GameObject* b) {
    return Overlap(ColliderOf(a), ColliderOf(b));
}

bool Contains(GameObject* go, Vector3 point) {
    Collider2D* c = ColliderOf(go);
    return c && c->bounds().Contains({point.x, point.y});
}

void SetLayer(GameObject* go, SortingLayer layer, bool includeHidden) {
    if (!go) return;
    for (SpriteRenderer* sr : go->GetComponentsInChildren<SpriteRenderer>(includeHidden))
        sr->sortingLayer = layer;
}

void Show(GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetColor(GameObject* go, Color c) {
    if (!go) return;
    if (auto* target = go->GetComponent<ColorTarget>()) target->SetColor(c);
}

void SetInteractable(GameObject* go, bool on) {
    if (!go) return;
    if (auto* button = go->GetComponent<Selectable>()) button->interactable = on;
}

void PlayOnce(const AudioClipPtr& clip) {
    if (SoundManager::instance && clip) SoundManager::instance->PlayEffect(clip);
}

void Click() {
    if (SoundManager::instance) SoundManager::instance->PlayEffect(SoundManager::instance->buttonClick);
}

void Burst(const Ref<ParticleSystem>& ps, GameObject* at) {
    if (!ps) return;
    if (at) {
        // BurstAt does its own stop and play, hence the return.
        BurstAt(ps, at->transform()->position());
        return;
    }
    // A burst that is still fading out would otherwise swallow the next one.
    ps->Stop();
    ps->Play();
}

void BurstAt(const Ref<ParticleSystem>& ps, Vector3 where) {
    if (!ps) return;
    where.z = ps->transform()->position().z;
    // Moved before the restart, so the new burst does not begin at the old place.
    ps->transform()->SetPosition(where);
    ps->Stop();
    ps->Play();
}

void StopParticles(const Ref<ParticleSystem>& ps) {
    if (ps) ps->Stop();
}

Vector3 ScreenToWorld(Vector2 screen) {
    Camera* cam = Camera::main();
    Vector3 p{screen.x, screen.y, 0};
    // With no main camera the screen point itself comes back, in pixels rather than world units.
    return cam ? cam->ScreenToWorldPoint(p) : p;
}

} // namespace game::activity
