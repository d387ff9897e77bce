#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/album/PhotoFile.h"
#include "game/album/PhotoLoader.h"

namespace game {

// The album's grid: a card for each photo, newest first (cards "AlbumPhoto0", "AlbumPhoto1",
// ...), in as many columns as the screen is wide, scrolled by dragging. Only the rows in view
// and one row either side hold thumbnails; every other card shows the waiting picture and
// holds no pixels.
class AlbumGrid {
  public:
    static constexpr float kCardWidth = 360;
    static constexpr float kCardHeight = 260;
    static constexpr float kPitchX = 400;
    static constexpr float kPitchY = 300;
    static constexpr float kPadding = 24;

    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::RectTransform> viewport;
    engine::Ref<engine::RectTransform> content;
    // A card was tapped (its photo's index).
    std::function<void(int)> onPick;

    // Makes the cards match the photos and lays them out for the screen's width.
    void Show(const std::vector<PhotoFile>& photos);
    int Columns() const { return columns; }
    // The thumbnails of the rows in view, top to bottom, then those of the rows either side.
    void Wanted(const std::vector<PhotoFile>& photos, std::vector<PhotoLoader::Request>& out) const;
    // Each card in reach gets its thumbnail once it has come; the others let go of theirs.
    void ApplyPictures(const std::vector<PhotoFile>& photos, const PhotoLoader& loader);
    // Scrolls so that the card of that photo is in view.
    void Reveal(int index);
    // Every card lets go of its picture.
    void Drop();

  private:
    struct Card {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> picture;
        engine::Ref<engine::GameObject> waiting;
        const engine::Texture2D* shown = nullptr;
    };
    void MakeCard(int index);
    void RowsInReach(int count, int& first, int& last, int& firstInView, int& lastInView) const;

    std::vector<Card> cards;
    int columns = 1;
    std::shared_ptr<std::function<void(int)>> picker = std::make_shared<std::function<void(int)>>();
};

} // namespace game
