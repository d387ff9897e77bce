/*
 * Polls the scene every frame and turns two facts into cues: whether the picture is active, and
 * whether the collider on this object is enabled. The choice code needs no call into it, since
 * changed state is picked up on the next Update.
 */
#include "game/cupcake/ChoiceCue.h"

#include "engine/physics/Collider2D.h"

namespace game {

using namespace engine;

void ChoiceCue::Update() {
    if (GameObject* mark = chosenMark.Get()) {
        GameObject* shown = picture.Get();
        // An unset picture counts as not chosen, so the mark is hidden.
        const bool chosen = shown && shown->activeSelf();
        if (mark->activeSelf() != chosen) mark->SetActive(chosen);
    }
    const Collider2D* collider = GetComponent<Collider2D>();
    // A control without a collider counts as not pressable.
    const bool pressable = collider && collider->enabled();
    if (GameObject* mark = readyMark.Get())
        if (mark->activeSelf() != pressable) mark->SetActive(pressable);
    if (SpriteRenderer* sr = icon.Get()) sr->color.a = pressable ? 1.f : restingAlpha;
}

} // namespace game
