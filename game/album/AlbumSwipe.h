#pragma once
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Swiping the photo in the album's full view: the card follows the finger sideways, and a
// swipe far enough pages on (to the left: the next, older photo; to the right: the previous
// one). A short swipe, or one past either end, springs back.
class AlbumSwipe : public engine::Behaviour,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
  public:
    // Canvas units a swipe must travel to page on.
    static constexpr float kPageDistance = 160;

    engine::Ref<engine::RectTransform> card;
    float restX = 0;
    // +1 next, -1 previous; true when it paged.
    std::function<bool(int)> onSwipe;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

  private:
    float Travelled(const engine::PointerEventData& eventData) const;
};

} // namespace game
