/*
 * Builds the album's whole canvas once, in code, and hands each part the album must change later
 * to the PhotoAlbum component through its public fields. BuildPhotoAlbum adds that component
 * first, because the helpers write into it and bind their buttons to it. The grid, photo view and
 * delete question hang under one screen object, while the signs hang directly under the root and
 * so do not depend on the screen being active. Parts that are not wanted at the start are built
 * complete and then switched off, so opening the album needs no further building.
 */
#include "game/album/PhotoAlbumBuilder.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/album/AlbumSwipe.h"
#include "game/album/PhotoAlbum.h"
#include "game/album/PhotoSign.h"
#include "game/album/PhotoStore.h"
#include "game/core/SceneKit.h"
#include "game/core/SoundManager.h"

namespace game {

using namespace engine;

namespace {
// Over the scenes' pop-ups (below 100), under the grown-up check (500).
constexpr int kAlbumOrder = 400;
// The side of the photo view's round buttons. The card's scale in BuildPhotoView leaves room for
// this width, so the two must change together.
constexpr float kRoundButton = 170;
constexpr Color kPage{0.99f, 0.93f, 0.96f, 1};

// Wraps a member function as a button callback. The album is held through a Ref and tested when
// the press comes, not when the button is built, and the action goes through Press rather than
// being called directly.
std::function<void()> Pressing(Ref<PhotoAlbum> album, void (PhotoAlbum::*action)()) {
    return [album, action] {
        if (album) album->Press(action);
    };
}

// The canvas's width in its own units: 1080 high at every aspect.
float CanvasWidth() {
    // A 1920 x 1080 screen gives 1920 and a 1024 x 768 one gives 1440. A screen that reports no
    // height yet falls back to 1920 instead of dividing by zero.
    return Screen::height() > 0 ? 1080.f * float(Screen::width()) / float(Screen::height()) : 1920.f;
}

// Puts up a square ornament at an offset from the anchor, turned by the given degrees. It is taken
// out of raycasts so that it cannot swallow a press or drag meant for something beneath it.
Image* Decor(const char* name, Transform* parent, const char* art, Vector2 anchor, Vector2 at, float size,
             float turn = 0) {
    Image* img = kit::UIImage(name, parent, art, at, {size, size}, anchor);
    img->raycastTarget = false;
    img->transform()->SetLocalEulerZ(turn);
    return img;
}

void BuildPage(Transform* screen) {
    Image* page = kit::UIImage("AlbumBackground", screen, "", {0, 0}, {0, 0});
    // Anchors at opposite corners with no offset make the page follow the screen's size, whatever
    // the aspect.
    page->rectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    page->color = kPage;
    Image* band =
        kit::UIImage("AlbumBand", screen, "album/album_band.svg", {0, -105}, {0, 210}, kit::anchor::Top);
    // Replaces the placing given at creation: stretched from the left to the right edge, hung from
    // the top, 210 high.
    band->rectTransform()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 210});
    band->raycastTarget = false;
    // A few stickers on the band, clear of the banner in the middle and of the back button.
    Decor("AlbumFlower", screen, "decor/flower.svg", kit::anchor::TopRight, {-110, -92}, 112, -12);
    Decor("AlbumHeart", screen, "decor/heart.svg", kit::anchor::TopRight, {-236, -88}, 88, 14);
    Decor("AlbumSparkle", screen, "decor/sparkle.svg", kit::anchor::TopLeft, {262, -82}, 70);
}

void BuildGrid(PhotoAlbum& album, Transform* screen) {
    RectTransform* view = kit::Stretch("AlbumGrid", screen);
    // Stretched over the screen, then made 60 narrower and 200 shorter and moved down by 100. That
    // leaves 30 free at each side and all of the 200 at the top, for the band and the back button.
    view->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -100}, {-60, -200});
    // Drags between the cards scroll too.
    Image* catcher = view->gameObject()->AddComponent<Image>();
    // Fully clear, but its raycastTarget stays on, unlike that of the ornaments. That is what lets
    // it catch a drag.
    catcher->color = {1, 1, 1, 0};
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;
    RectTransform* content = kit::Rect("AlbumGridContent", view, {0.5f, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    // As wide as the view and hung from its top edge, so added height grows downwards. It starts
    // with no height, which has to be set once the cards are laid out.
    content->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    scroll->content = content;
    scroll->viewport = view;
    album.gridView = view->gameObject();
    album.grid.scroll = scroll;
    album.grid.viewport = view;
    album.grid.content = content;

    // One card the scene never shows, so its drawings are made with the scene's.
    Image* model = kit::UIImage("AlbumCardModel", screen, "album/photo_card.svg", {0, 0},
                                {AlbumGrid::kCardWidth, AlbumGrid::kCardHeight});
    kit::UIImage("Waiting", model->transform(), "album/photo_waiting.svg", {0, 20}, {320, 180});
    model->gameObject()->SetActive(false);

    // Left active, unlike the photo view and the question. The album gets the object so that it
    // can be shown or hidden with the number of photos.
    Image* nothing = kit::UIImage("AlbumEmpty", screen, "album/album_empty.svg", {0, -60}, {1100, 760});
    nothing->raycastTarget = false;
    album.empty = nothing->gameObject();
}

void BuildPhotoView(PhotoAlbum& album, Transform* screen) {
    Ref<PhotoAlbum> self(&album);
    RectTransform* view = kit::Stretch("AlbumPhotoView", screen);
    album.photoView = view->gameObject();
    // The side buttons reach 130 + 85 = 215 in from each edge, and 470 leaves 20 more on both
    // sides of the card. At a width of 1440 the scale is 970 / 1040, about 0.93; at 1920 it would
    // be 1.39 and is held at 1.1. Below a width of 1302 it stays at 0.8.
    const float scale = std::clamp((CanvasWidth() - 470) / 1040, 0.8f, 1.1f);
    Image* card = kit::UIImage("AlbumPhotoCard", view, "dressup/photo_frame.svg", {0, -10}, {1040, 720});
    card->transform()->SetLocalScale({scale, scale, 1});
    // The card's window is 960 x 540, its centre 50 above the card's.
    Image* waiting =
        kit::UIImage("AlbumPhotoWaiting", card->transform(), "album/photo_waiting.svg", {0, 50}, {960, 540});
    waiting->raycastTarget = false;
    // Lies exactly over the waiting picture and has the same size, so enabling it covers the
    // placeholder. It stays disabled until there is a photo to show.
    Image* picture = kit::UIImage("AlbumPhotoPicture", card->transform(), "", {0, 50}, {960, 540});
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    picture->SetEnabled(false);
    auto* swipe = card->gameObject()->AddComponent<AlbumSwipe>();
    swipe->card = card->rectTransform();
    swipe->restX = 0;
    // Tells the swipe whether the photo really changed. When Next or Previous leaves shownPhoto
    // where it was, as at an end of the album, the answer is false. Swipes outside the photo view
    // are refused as well.
    swipe->onSwipe = [self](int step) {
        if (!self || self->view() != PhotoAlbum::View::Photo) return false;
        const int before = self->shownPhoto();
        step > 0 ? self->Next() : self->Previous();
        return self->shownPhoto() != before;
    };
    album.photoCard = card->rectTransform();
    album.photoPicture = picture;
    album.photoWaiting = waiting->gameObject();

    album.previousButton =
        kit::UIButton("AlbumPrevious", view, "album/btn_previous.svg", {130, 0}, {kRoundButton, kRoundButton},
                      Pressing(self, &PhotoAlbum::Previous), kit::anchor::Left)
            ->gameObject();
    album.nextButton =
        kit::UIButton("AlbumNext", view, "ui/btn_next.svg", {-130, 0}, {kRoundButton, kRoundButton},
                      Pressing(self, &PhotoAlbum::Next), kit::anchor::Right)
            ->gameObject();
    kit::UIButton("AlbumDelete", view, "album/btn_bin.svg", {-130, 120}, {kRoundButton, kRoundButton},
                  Pressing(self, &PhotoAlbum::AskDelete), kit::anchor::BottomRight);
    kit::UIButton("AlbumSave", view, "album/btn_save.svg", {130, 120}, {kRoundButton, kRoundButton},
                  Pressing(self, &PhotoAlbum::KeepOnDevice), kit::anchor::BottomLeft);
    view->gameObject()->SetActive(false);
}

void BuildConfirm(PhotoAlbum& album, Transform* screen) {
    Ref<PhotoAlbum> self(&album);
    RectTransform* ask = kit::Stretch("AlbumConfirm", screen);
    Image* backdrop = kit::UIImage("AlbumConfirmBackdrop", ask, "ui/popup_backdrop.svg", {0, 0}, {0, 0});
    // Covers the whole screen and keeps its raycastTarget, so a press beside the panel lands here
    // and not on the photo view's buttons.
    backdrop->rectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image* panel = kit::UIImage("AlbumConfirmPanel", ask, "album/confirm_panel.svg", {0, -20}, {900, 700});
    Image* picture = kit::UIImage("AlbumConfirmPicture", panel->transform(), "", {0, 50}, {480, 270});
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    picture->SetEnabled(false);
    album.confirmPicture = picture;
    kit::UIButton("AlbumDeleteYes", panel->transform(), "album/btn_yes.svg", {-160, -212}, {180, 180},
                  Pressing(self, &PhotoAlbum::ConfirmDelete));
    kit::UIButton("AlbumDeleteNo", panel->transform(), "ui/btn_close.svg", {160, -212}, {180, 180},
                  Pressing(self, &PhotoAlbum::CancelDelete));
    album.confirm = ask->gameObject();
    ask->gameObject()->SetActive(false);
}

// Makes a sign that is hidden at first, hung from the top centre. The image itself takes no
// presses, so a sign that is up does not block the game under it; a button added to it still
// works.
PhotoSign* Sign(const char* name, Transform* root, const char* art, Vector2 size) {
    Image* img = kit::UIImage(name, root, art, {0, -330}, size, kit::anchor::Top);
    img->raycastTarget = false;
    PhotoSign* sign = img->gameObject()->AddComponent<PhotoSign>();
    img->gameObject()->SetActive(false);
    return sign;
}

void BuildSigns(PhotoAlbum& album, Transform* root) {
    album.notKeptSign = Sign("PhotoNotKeptSign", root, "album/sign_not_kept.svg", {440, 300});
    album.savedSign = Sign("PhotoSavedSign", root, "album/sign_saved.svg", {440, 300});
    PhotoSign* full = Sign("AlbumFullSign", root, "album/sign_full.svg", {640, 300});
    // Longer on show than a sign needs just to be read, because this one has a button to press.
    full->shownSeconds = 5;
    // The sign offers the way in: a press on its album opens it, to make room.
    kit::UIButton("AlbumFullOpen", full->transform(), "album/btn_album.svg", {160, 0}, {190, 190}, [] {
        if (SoundManager::instance) SoundManager::instance->PlayEffect(SoundManager::instance->buttonClick);
        PhotoAlbum::Open();
    });
    album.fullSign = full;
}

} // namespace

// Returns the album with its screen switched off. The component belongs to the root object in the
// scene, so the caller must not delete it.
PhotoAlbum* BuildPhotoAlbum(Scene& scene) {
    // The album's first use in a run moves the photos of the old folder in.
    PhotoStore::Default();
    Canvas* canvas = kit::UICanvas(scene, PhotoAlbum::kRootName, kAlbumOrder);
    GameObject* root = canvas->gameObject();
    PhotoAlbum* album = root->AddComponent<PhotoAlbum>();
    Ref<PhotoAlbum> self(album);

    RectTransform* screen = kit::Stretch("AlbumScreen", root->transform());
    album->screen = screen->gameObject();
    BuildPage(screen);
    BuildGrid(*album, screen);
    BuildPhotoView(*album, screen);
    kit::UIButton("AlbumBack", screen, "album/btn_back.svg", {120, -120}, {180, 180},
                  Pressing(self, &PhotoAlbum::Back), kit::anchor::TopLeft);
    // Comes after the grid, the photo view and the back button, so that the question lies over all
    // of them among the screen's children.
    BuildConfirm(*album, screen);
    screen->gameObject()->SetActive(false);
    BuildSigns(*album, root->transform());
    return album;
}

} // namespace game
