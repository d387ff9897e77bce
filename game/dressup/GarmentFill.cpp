/*
 * Shows part of a garment by giving its renderer a cropped copy of the full sprite. Each change of
 * the fill, direct or tweened, goes through Apply, which cuts anew from fullSprite.
 */
#include "game/dressup/GarmentFill.h"

#include <algorithm>
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace game {

using namespace engine;

void GarmentFill::Awake() {
    // The renderer's sprite is taken as the whole only if none was set, and before Apply can
    // replace it.
    if (!fullSprite)
        if (auto* sr = gameObject()->GetComponent<SpriteRenderer>()) fullSprite = sr->sprite;
    Apply();
}

void GarmentFill::SetFillAmount(float value) {
    fill = std::clamp(value, 0.f, 1.f);
    Apply();
}

Tween GarmentFill::FillTo(float end, float duration) {
    Ref<GarmentFill> self(this);
    return Tweens::To(
               Ref<Object>(this), [self] { return self ? self->fill : 0.f; },
               [self](float v) {
                   if (self) self->SetFillAmount(v);
               },
               end, duration)
        .SetId(kTweenId);
}

void GarmentFill::Apply() {
    auto* sr = gameObject()->GetComponent<SpriteRenderer>();
    if (!sr || !fullSprite) return;
    if (fill >= 1) {
        sr->sprite = fullSprite;
        return;
    }
    // Returning here also keeps the pivot division below from dividing by zero.
    if (fill <= 0) {
        sr->sprite = nullptr;
        return;
    }
    // Rows run upwards, so the top share of the region is its upper part; the pivot is moved
    // with the cut so the part shown stays in place.
    auto cut = std::make_shared<Sprite>(*fullSprite);
    const Rect& full = fullSprite->rect;
    const float pivotY = full.y + fullSprite->pivot.y * full.height;
    cut->rect.height = full.height * fill;
    cut->rect.y = full.y + full.height - cut->rect.height;
    // With y 0, height 100, pivot 0.5 and fill 0.25, the cut has height 25 and y 75, so the pivot
    // is (50 - 75) / 25 = -1.
    cut->pivot.y = (pivotY - cut->rect.y) / cut->rect.height;
    sr->sprite = cut;
}

GarmentFill* Garment(GameObject* go) {
    return go ? go->GetComponent<GarmentFill>() : nullptr;
}

} // namespace game
