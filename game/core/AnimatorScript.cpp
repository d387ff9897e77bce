/*
 * Lets animation events switch components by name. CallMethod looks the name up in a table and
 * runs the matching handler on this object. The handlers fetch their component on each call and do
 * nothing when it is missing.
 */
#include "game/core/AnimatorScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"

namespace game {
namespace {
engine::ParticleSystem* Effect(engine::Transform* t) {
    // The path depends on child order, so reordering the object's children changes which effect is
    // played. Callers check the result, which covers a child without a particle system.
    return t->GetChild(3)->GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>();
}
} // namespace

void AnimatorScript::DisableCollider() {
    if (auto c = GetComponent<engine::Collider2D>()) c->SetEnabled(false);
}

void AnimatorScript::EnableCollider() {
    if (auto c = GetComponent<engine::Collider2D>()) c->SetEnabled(true);
}

void AnimatorScript::PlayAudio() {
    if (auto a = GetComponent<engine::AudioSource>()) a->Play();
}

void AnimatorScript::StopAudio() {
    if (auto a = GetComponent<engine::AudioSource>()) a->Stop();
}

void AnimatorScript::PlayParticle() {
    if (auto p = Effect(transform())) p->Play();
}

void AnimatorScript::StopParticle() {
    if (auto p = Effect(transform())) p->Stop();
}

bool AnimatorScript::CallMethod(std::string_view name, const int* arg) {
    // Built once, on the first call, and shared by all instances. The strings must match the names
    // used in the animation events, so renaming a method must leave its string alone.
    static const engine::MethodTable<AnimatorScript> table{
        {"DisableCollider", &AnimatorScript::DisableCollider},
        {"EnableCollider", &AnimatorScript::EnableCollider},
        {"PlayAudio", &AnimatorScript::PlayAudio},
        {"StopAudio", &AnimatorScript::StopAudio},
        {"PlayParticle", &AnimatorScript::PlayParticle},
        {"StopParticle", &AnimatorScript::StopParticle},
    };
    return table.Call(*this, name, arg);
}

} // namespace game
