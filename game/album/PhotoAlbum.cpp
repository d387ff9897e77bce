/*
 * Runs the photo album as a small state machine (closed, grid, photo, delete question) over a
 * scene it freezes. Opening finds the photo store, makes a loader, freezes the game and lists the
 * photos; closing drops the pictures and the loader, then gives the game its state back. In
 * between, view changes go through SetView, and each frame asks the loader for the pictures the
 * view needs, polls it and shows what is in. The views share `list` and `index`, so Reload has to
 * follow a change to the stored photos.
 */
#include "game/album/PhotoAlbum.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/album/PhotoAlbumBuilder.h"
#include "game/album/PhotoSign.h"
#include "game/album/PhotoStore.h"
#include "game/core/GameManager.h"
#include "game/core/ParticleOverlay.h"
#include "game/core/ScreenFader.h"
#include "game/core/SoundManager.h"
#include "game/gate/ParentalGate.h"

namespace game {

using namespace engine;

namespace {
PhotoAlbum* SceneAlbum() {
    if (PhotoAlbum::instance) return PhotoAlbum::instance.Get();
    return BuildPhotoAlbum(Engine::Get().ActiveScene());
}
} // namespace

bool PhotoAlbum::Open(const std::string& photoPath) {
    if (ScreenFader::instance && ScreenFader::instance->direction() == 1) {
        Log::Message("album: the scene is leaving; the album stays shut");
        return false;
    }
    PhotoAlbum* album = SceneAlbum();
    return album && album->OpenAt(photoPath);
}

void PhotoAlbum::ShowSign(Sign sign) {
    PhotoAlbum* album = SceneAlbum();
    if (!album) return;
    // Both other signs are hidden first, so two of them are never up together. This works with the
    // album closed too, as the signs do not depend on the view.
    PhotoSign* shown = sign == Sign::NotKept ? album->notKeptSign.Get()
                       : sign == Sign::Full  ? album->fullSign.Get()
                                             : album->savedSign.Get();
    for (PhotoSign* s : {album->notKeptSign.Get(), album->fullSign.Get(), album->savedSign.Get()})
        if (s && s != shown) s->Hide();
    if (shown) shown->Show();
}

void PhotoAlbum::Awake() {
    instance = this;
}

void PhotoAlbum::OnDestroy() {
    // A scene that goes with the album up gives the next one a game that runs.
    Release();
    // Another album may have put itself in `instance` by now; that one must stay.
    if (instance.Get() == this) instance.Reset();
}

bool PhotoAlbum::OpenAt(const std::string& photoPath) {
    store = PhotoStore::Default();
    if (!store) {
        Log::Warning("album: there is no data folder, so there are no photos to show");
        return false;
    }
    // Folders taken away while the game ran come back, so thumbnails can be kept again.
    store->Prepare();
    for (PhotoSign* s : {notKeptSign.Get(), fullSign.Get(), savedSign.Get()})
        if (s) s->Hide();
    // The loader lives from opening to Close, so opening an album that is already up keeps the
    // pictures it has.
    if (!pictures) {
        pictures = std::make_unique<PhotoLoader>(*store);
        // The callback holds a Ref and not a bare `this`, so a call after the album is gone does
        // nothing.
        Ref<PhotoAlbum> self(this);
        pictures->onDamaged = [self](const PhotoFile& photo) {
            if (self) self->OnDamaged(photo);
        };
    }
    Hold();
    if (screen) screen->SetActive(true);
    Ref<PhotoAlbum> self(this);
    grid.onPick = [self](int i) {
        // Picks do not come through Press, so the settle check and the click are made here.
        if (self && self->current == View::Grid && self->Settled()) {
            self->Click();
            self->ShowPhoto(i);
        }
    };
    Reload();
    grid.Reveal(0);
    openedOnPhoto = false;
    // Stays -1 for an empty path or one that is not in the list, and then the grid is shown.
    int at = -1;
    for (std::size_t i = 0; i < list.size() && !photoPath.empty(); ++i)
        if (list[i].path == photoPath) at = int(i);
    if (at >= 0) {
        openedOnPhoto = true;
        ShowPhoto(at);
    } else {
        ShowGrid();
    }
    Log::Message("album: opened with " + std::to_string(list.size()) + " photos" +
                 (at >= 0 ? " on " + list[std::size_t(at)].name : std::string()));
    return true;
}

void PhotoAlbum::Hold() {
    // A second call must not save again: it would record the stopped time and the blocked input as
    // the state to give back, and the game would stay frozen after Release.
    if (holding) return;
    holding = true;
    savedTimeScale = Time::timeScale();
    savedPaused = GameManager::gamePaused;
    savedBlocked = Input::blockedForGame();
    Time::SetTimeScale(0);
    GameManager::gamePaused = true;
    Input::SetBlockedForGame(true);
    ParticleOverlay::coveredByScreen = true;
}

void PhotoAlbum::Release() {
    if (!holding) return;
    holding = false;
    // A time scale somebody changed in between is theirs.
    if (Time::timeScale() == 0) Time::SetTimeScale(savedTimeScale);
    GameManager::gamePaused = savedPaused;
    Input::SetBlockedForGame(savedBlocked);
    ParticleOverlay::coveredByScreen = false;
}

void PhotoAlbum::Close() {
    if (current == View::Closed) return;
    SetView(View::Closed);
    if (screen) screen->SetActive(false);
    grid.Drop();
    if (photoPicture) {
        photoPicture->sprite = nullptr;
        photoPicture->SetEnabled(false);
    }
    if (confirmPicture) confirmPicture->sprite = nullptr;
    // This bare pointer serves only to compare. Left set, it could match a later texture made at
    // the same address, and ShowPictures would then skip it.
    photoShown = nullptr;
    // The workers go with the loader, and with them every picture the album held.
    pictures.reset();
    list.clear();
    Release();
    Log::Message("album: closed");
}

void PhotoAlbum::Reload() {
    list = store ? store->List() : std::vector<PhotoFile>{};
    grid.Show(list);
    if (empty) empty->SetActive(list.empty());
    // Keeps the index in range after the list shrinks: at index 4 with four photos left it becomes
    // 3. An empty list gives 0, which is no valid entry, so users of the index check for an empty
    // list first.
    index = std::clamp(index, 0, std::max(0, int(list.size()) - 1));
}

void PhotoAlbum::SetView(View view) {
    current = view;
    // Real time, because Hold has stopped game time and the settle wait would never end.
    changedAt = Time::realtimeSinceStartup();
    if (gridView) gridView->SetActive(view == View::Grid || view == View::Closed);
    if (photoView) photoView->SetActive(view == View::Photo || view == View::Confirm);
    // The question lies over the photo view, which stays active beneath it.
    if (confirm) confirm->SetActive(view == View::Confirm);
}

void PhotoAlbum::Press(void (PhotoAlbum::*action)()) {
    if (!Settled()) return;
    Click();
    (this->*action)();
}

bool PhotoAlbum::Settled() const {
    // With a change at 10.0 s, a press at 10.1 s is dropped and one at 10.25 s is taken.
    return current != View::Closed && Time::realtimeSinceStartup() - changedAt >= kSettleSeconds;
}

void PhotoAlbum::Click() const {
    if (SoundManager::instance) SoundManager::instance->PlayEffect(SoundManager::instance->buttonClick);
}

void PhotoAlbum::ShowGrid() {
    SetView(View::Grid);
    if (empty) empty->SetActive(list.empty());
    grid.Reveal(index);
}

void PhotoAlbum::ShowPhoto(int i) {
    if (list.empty()) {
        ShowGrid();
        return;
    }
    index = std::clamp(i, 0, int(list.size()) - 1);
    SetView(View::Photo);
    if (previousButton) previousButton->SetActive(index > 0);
    if (nextButton) nextButton->SetActive(index + 1 < int(list.size()));
    // The last photo's pixels go at once; this one's come when they are in.
    photoShown = nullptr;
    if (photoPicture) {
        photoPicture->sprite = nullptr;
        photoPicture->SetEnabled(false);
    }
    if (photoWaiting) photoWaiting->SetActive(true);
    // Called here and not left to the next Update, so a picture already loaded appears without an
    // empty frame.
    ShowPictures();
}

void PhotoAlbum::Next() {
    if (current != View::Photo || index + 1 >= int(list.size())) return;
    ShowPhoto(index + 1);
}

void PhotoAlbum::Previous() {
    if (current != View::Photo || index <= 0) return;
    ShowPhoto(index - 1);
}

void PhotoAlbum::AskDelete() {
    if (current != View::Photo || list.empty()) return;
    SetView(View::Confirm);
    if (confirmPicture && photoPicture) {
        // ShowPhoto does not clear confirmPicture, and ShowPictures writes it only when the
        // texture changes. Without this copy, a photo still loading could be asked about under the
        // picture of the one before.
        confirmPicture->sprite = photoPicture->sprite;
        confirmPicture->SetEnabled(bool(photoPicture->sprite));
    }
}

void PhotoAlbum::CancelDelete() {
    if (current != View::Confirm) return;
    ShowPhoto(index);
}

void PhotoAlbum::ConfirmDelete() {
    if (current != View::Confirm || list.empty() || !store) return;
    const PhotoFile gone = list[std::size_t(index)];
    if (!store->Delete(gone)) ShowSign(Sign::NotKept);
    // Read again even when the delete failed, so the views follow what the store lists. The index
    // stays where it was, or moves back by one when the last photo went.
    Reload();
    if (list.empty())
        ShowGrid();
    else
        ShowPhoto(std::min(index, int(list.size()) - 1));
}

void PhotoAlbum::Back() {
    switch (current) {
    case View::Confirm:
        CancelDelete();
        break;
    case View::Photo:
        // An album opened straight on a photo closes from it, even after stepping to other photos;
        // otherwise the way out leads through the grid.
        if (openedOnPhoto)
            Close();
        else
            ShowGrid();
        break;
    case View::Grid:
        Close();
        break;
    case View::Closed:
        break;
    }
}

void PhotoAlbum::KeepOnDevice() {
    if (current != View::Photo || list.empty()) return;
    // The path is copied into the callback, so the answer applies to the photo that was asked
    // about even if the list or the index has changed since.
    const std::string path = list[std::size_t(index)].path;
    // The photo leaves the game: a grown-up says so first.
    ParentalGate::Ask([path] { ShowSign(Application::SaveToDevice(path) ? Sign::Saved : Sign::NotKept); });
}

void PhotoAlbum::OnDamaged(const PhotoFile& photo) {
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const PhotoFile& p) { return p.SameAs(photo); });
    // A report about a photo that has already left the list changes nothing.
    if (it == list.end()) return;
    const int gone = int(it - list.begin());
    Reload();
    // The grid was refilled by Reload and needs no more. An open delete question ends here, since
    // ShowPhoto and ShowGrid both leave the Confirm view.
    if (current == View::Photo || current == View::Confirm) {
        if (list.empty())
            ShowGrid();
        else
            ShowPhoto(gone < index ? index - 1 : std::min(index, int(list.size()) - 1));
    }
}

void PhotoAlbum::WantPictures() {
    if (!pictures) return;
    std::vector<PhotoLoader::Request> wanted;
    if ((current == View::Photo || current == View::Confirm) && !list.empty()) {
        const PhotoFile& shown = list[std::size_t(index)];
        wanted.push_back({shown, PhotoLoader::Kind::Full});
        wanted.push_back({shown, PhotoLoader::Kind::Thumbnail});
        // The neighbours are asked for ahead, so stepping on finds them loaded or on their way. At
        // index 0 of three photos, 1 is added and -1 is skipped.
        for (int step : {1, -1}) {
            const int near = index + step;
            if (near >= 0 && near < int(list.size()))
                wanted.push_back({list[std::size_t(near)], PhotoLoader::Kind::Full});
        }
    }
    // The grid's rows stay wanted behind the photo, so going back to it shows them at once.
    grid.Wanted(list, wanted);
    pictures->Want(std::move(wanted));
}

void PhotoAlbum::ShowPictures() {
    if (!pictures) return;
    grid.ApplyPictures(list, *pictures);
    if (list.empty() || (current != View::Photo && current != View::Confirm)) return;
    const PhotoFile& shown = list[std::size_t(index)];
    // The full photo once it is in; until then its thumbnail, or the waiting picture.
    Texture2DPtr texture = pictures->Get(shown, PhotoLoader::Kind::Full);
    if (!texture) texture = pictures->Get(shown, PhotoLoader::Kind::Thumbnail);
    // Runs only when the texture differs, so no sprite is made each frame; it passes once for the
    // thumbnail and again when the full photo replaces it.
    if (texture.get() != photoShown) {
        photoShown = texture.get();
        SpritePtr sprite = texture ? Sprite::Create(texture) : nullptr;
        if (photoPicture) {
            photoPicture->sprite = sprite;
            photoPicture->SetEnabled(bool(sprite));
        }
        if (photoWaiting) photoWaiting->SetActive(!sprite);
        if (confirmPicture) {
            confirmPicture->sprite = sprite;
            confirmPicture->SetEnabled(bool(sprite));
        }
    }
}

void PhotoAlbum::Update() {
    if (current == View::Closed || !pictures) return;
    // The wishes go in before the poll and the showing comes after it, so a picture taken in by
    // this poll is on screen in the same frame.
    WantPictures();
    pictures->Poll();
    ShowPictures();
}

} // namespace game
