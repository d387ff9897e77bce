/*
 * Turns a sideways drag into a card movement and, at its end, a page request. Starting a drag
 * kills the card's running tween, so the two do not pull against each other. Whether or not
 * onSwipe pages, the card then slides back to restX.
 */
#include "game/album/AlbumSwipe.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"

namespace game {

using namespace engine;

float AlbumSwipe::Travelled(const PointerEventData& e) const {
    const Canvas* canvas = card ? card->canvas() : nullptr;
    const float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1;
    // Pixels become canvas units: 300 pixels at scale 2 are 150, just short of the 160 needed to
    // page.
    return (e.position.x - e.pressPosition.x) / (scale > 0 ? scale : 1);
}

void AlbumSwipe::OnBeginDrag(PointerEventData&) {
    if (card) Tweens::Kill(card->transform());
}

void AlbumSwipe::OnDrag(PointerEventData& e) {
    if (!card) return;
    const Vector2 at = card->anchoredPosition();
    card->SetAnchoredPosition({restX + Travelled(e), at.y});
}

void AlbumSwipe::OnEndDrag(PointerEventData& e) {
    const float travelled = Travelled(e);
    bool paged = false;
    if (onSwipe && travelled <= -kPageDistance) paged = onSwipe(+1);
    if (onSwipe && travelled >= kPageDistance) paged = onSwipe(-1);
    if (!card) return;
    if (paged) {
        // The new photo comes in from the side the finger came from.
        const Vector2 at = card->anchoredPosition();
        card->SetAnchoredPosition({restX - (travelled < 0 ? -1.f : 1.f) * 2 * kPageDistance, at.y});
    }
    // The tween works on local x, so the distance from rest is taken off it: a card at restX + 320
    // moves by -320.
    Tweens::LocalMoveX(card->transform(),
                       card->transform()->localPosition().x - (card->anchoredPosition().x - restX), 0.22f)
        .SetUpdate(true);
}

} // namespace game
