/*
 * Each frame this picks the bar's drawing from the knob's local x: left of middleX means on, at or
 * right of it means off.
 */
#include "game/menus/settings/SwitchTrack.h"

#include "engine/ui/Image.h"

namespace game {

void SwitchTrack::Update() {
    auto* image = GetComponent<engine::Image>();
    if (!knob || !image) return;
    image->sprite = knob->localPosition().x < middleX ? onSprite : offSprite;
}

} // namespace game
