/*
 * Lays photos out as a scrolling grid of cards and gives thumbnails only to the rows near the
 * view. Show must come first: it sets the column count and content height that the other methods
 * reckon with. Wanted then lists the thumbnails to load, and ApplyPictures puts those the loader
 * has onto the cards. Both use RowsInReach, so what is asked for and what is shown follow the same
 * scroll position.
 */
#include "game/album/AlbumGrid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "game/core/SceneKit.h"

namespace game {

using namespace engine;

void AlbumGrid::MakeCard(int index) {
    Card card;
    // The cards outlive no album, but they may be pressed while it changes its list: they ask
    // through the grid's current handler.
    std::shared_ptr<std::function<void(int)>> pick = picker;
    Button* button = kit::UIButton("AlbumPhoto" + std::to_string(index), content.Get(),
                                   "album/photo_card.svg", {0, 0}, {kCardWidth, kCardHeight}, [pick, index] {
                                       if (*pick) (*pick)(index);
                                   });
    RectTransform* rt = button->GetComponent<RectTransform>();
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    // The card's window: 320 x 180 at 20 from the top.
    Image* waiting =
        kit::UIImage("Waiting", button->transform(), "album/photo_waiting.svg", {0, 20}, {320, 180});
    waiting->raycastTarget = false;
    Image* picture = kit::UIImage("Picture", button->transform(), "", {0, 20}, {320, 180});
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    // Off until ApplyPictures has a texture for it; the waiting picture shows meanwhile.
    picture->SetEnabled(false);
    card.root = button->gameObject();
    card.picture = picture;
    card.waiting = waiting->gameObject();
    cards.push_back(card);
}

void AlbumGrid::Show(const std::vector<PhotoFile>& photos) {
    // This return comes before onPick is copied into the shared picker, so a handler set on the
    // grid takes effect only at a Show that gets past here.
    if (!content || !viewport) return;
    *picker = onPick;
    const float width = viewport->rect().width;
    // A width of 1280 gives (1280 - 24) / 400 = 3.14, so 3 columns. At least one is kept, because
    // columns is a divisor below.
    columns = std::max(1, int((width - kPadding) / kPitchX));
    // Cards belong to positions, not photos: after a deletion card 4 stands for the new photo 4,
    // and ApplyPictures swaps its picture.
    while (cards.size() < photos.size())
        MakeCard(int(cards.size()));
    while (cards.size() > photos.size()) {
        if (cards.back().root) {
            cards.back().root->SetActive(false);
            engine::Destroy(cards.back().root);
        }
        cards.pop_back();
    }
    // Rounds up: 7 photos in 3 columns make (7 + 2) / 3 = 3 rows, and a content height of 3 * 300
    // + 48 = 948.
    const int rows = (int(photos.size()) + columns - 1) / columns;
    content->SetSizeWithCurrentAnchors(1, rows * kPitchY + 2 * kPadding);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int row = int(i) / columns, column = int(i) % columns;
        // Centres the columns on the top-centre anchor: three columns stand at -400, 0 and 400.
        // Rows go down from it, the first at y -174 and the second at -474.
        const float x = (float(column) - float(columns - 1) / 2) * kPitchX;
        const float y = -(kPadding + float(row) * kPitchY + kPitchY / 2);
        if (auto* rt = cards[i].root->GetComponent<RectTransform>()) rt->SetAnchoredPosition({x, y});
    }
}

void AlbumGrid::RowsInReach(int count, int& first, int& last, int& firstInView, int& lastInView) const {
    const int rows = (count + columns - 1) / columns;
    const float scrolled = content ? content->anchoredPosition().y : 0;
    const float height = viewport ? viewport->rect().height : 0;
    // Scrolled 700 in a view 720 high: floor(676 / 300) = 2 and floor(1396 / 300) = 4, so rows 2
    // to 4 are in view and 1 to 5 in reach, if there are that many. At the top the floor gives -1,
    // which is raised to 0.
    firstInView = std::max(0, int(std::floor((scrolled - kPadding) / kPitchY)));
    lastInView = std::min(rows - 1, int(std::floor((scrolled + height - kPadding) / kPitchY)));
    first = std::max(0, firstInView - 1);
    last = std::min(rows - 1, lastInView + 1);
}

void AlbumGrid::Wanted(const std::vector<PhotoFile>& photos, std::vector<PhotoLoader::Request>& out) const {
    if (photos.empty()) return;
    int first = 0, last = 0, firstInView = 0, lastInView = 0;
    RowsInReach(int(photos.size()), first, last, firstInView, lastInView);
    auto add = [&](int row) {
        for (int c = 0; c < columns; ++c) {
            const std::size_t i = std::size_t(row * columns + c);
            // The last row may be partly filled, so indices past the photos are skipped. Requests
            // are added to what out already holds.
            if (i < photos.size()) out.push_back({photos[i], PhotoLoader::Kind::Thumbnail});
        }
    };
    for (int row = firstInView; row <= lastInView; ++row)
        add(row);
    for (int row = first; row <= last; ++row)
        if (row < firstInView || row > lastInView) add(row);
}

void AlbumGrid::ApplyPictures(const std::vector<PhotoFile>& photos, const PhotoLoader& loader) {
    int first = 0, last = -1, firstInView = 0, lastInView = 0;
    if (!photos.empty()) RowsInReach(int(photos.size()), first, last, firstInView, lastInView);
    for (std::size_t i = 0; i < cards.size() && i < photos.size(); ++i) {
        Card& card = cards[i];
        if (!card.picture) continue;
        const int row = int(i) / columns;
        Texture2DPtr texture =
            row >= first && row <= last ? loader.Get(photos[i], PhotoLoader::Kind::Thumbnail) : nullptr;
        // ApplyPictures can run often: an unchanged texture ends here, without a new sprite. A
        // card out of reach gets null, which clears its picture and brings the waiting one back.
        if (texture.get() == card.shown) continue;
        card.shown = texture.get();
        card.picture->sprite = texture ? Sprite::Create(texture) : nullptr;
        card.picture->SetEnabled(bool(texture));
        if (card.waiting) card.waiting->SetActive(!texture);
    }
}

void AlbumGrid::Reveal(int index) {
    if (!content || !viewport || index < 0) return;
    const int row = index / columns;
    const float top = kPadding + float(row) * kPitchY;
    const float height = viewport->rect().height;
    float scrolled = content->anchoredPosition().y;
    if (top < scrolled) scrolled = top - kPadding;
    // Row 2 has its top at 624; from scroll 0 in a view 720 high, 924 - 720 + 24 = 228 brings it
    // in with the padding below. In a view under 324 high this overrides the line above.
    if (top + kPitchY > scrolled + height) scrolled = top + kPitchY - height + kPadding;
    // Content shorter than the view gives 0 here, so the clamp range stays valid.
    const float most = std::max(0.f, content->rect().height - height);
    content->SetAnchoredPosition({content->anchoredPosition().x, std::clamp(scrolled, 0.f, most)});
    // Motion left over from a drag would carry the list away from the card.
    if (scroll) scroll->StopMovement();
}

void AlbumGrid::Drop() {
    for (Card& card : cards) {
        if (card.picture) {
            card.picture->sprite = nullptr;
            card.picture->SetEnabled(false);
        }
        if (card.waiting) card.waiting->SetActive(true);
        // Without this reset, ApplyPictures would take the same texture for already shown and
        // leave the waiting picture up.
        card.shown = nullptr;
    }
}

} // namespace game
