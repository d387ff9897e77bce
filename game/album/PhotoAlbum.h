#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "game/album/AlbumGrid.h"
#include "game/album/PhotoFile.h"
#include "game/album/PhotoLoader.h"

namespace game {

class PhotoSign;
class PhotoStore;

// The photo album: the player's photos seen again, over whatever scene she is in. It opens on
// top of the scene and holds the scene still while it is up (game time stopped, the game's
// input held, `gamePaused` set), so closing it gives back the scene exactly as it was: a
// dress-up half done stays half done. Views: the grid of thumbnails, one photo large with
// previous/next (arrows and swipes), delete with a yes/no question, and "keep on the device"
// behind the grown-up check. An empty album shows a picture of where photos come from.
//
// Every scene that offers photos builds one (root "PhotoAlbum", hidden until opened), so its
// drawings are made with the scene's. Open() builds one on the spot in a scene that has none.
class PhotoAlbum : public engine::Behaviour {
  public:
    enum class View { Closed, Grid, Photo, Confirm };
    enum class Sign { NotKept, Full, Saved };

    static constexpr const char* kRootName = "PhotoAlbum";
    // Presses this soon after the view changed are not taken (a double tap lands once).
    static constexpr float kSettleSeconds = 0.25f;

    static inline engine::Ref<PhotoAlbum> instance;

    // Opens the album of the active scene: on the grid, or on the photo at `photoPath` when it
    // is one of the album's. False when it cannot open now (no photo folder, the scene leaving).
    static bool Open(const std::string& photoPath = "");
    static bool IsOpen() { return instance && instance->view() != View::Closed; }
    // Shows one of the album's signs over the active scene.
    static void ShowSign(Sign sign);

    // Wired by the builder.
    engine::Ref<engine::GameObject> screen;
    engine::Ref<engine::GameObject> gridView;
    engine::Ref<engine::GameObject> empty;
    engine::Ref<engine::GameObject> photoView;
    engine::Ref<engine::RectTransform> photoCard;
    engine::Ref<engine::Image> photoPicture;
    engine::Ref<engine::GameObject> photoWaiting;
    engine::Ref<engine::GameObject> previousButton;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> confirm;
    engine::Ref<engine::Image> confirmPicture;
    engine::Ref<PhotoSign> notKeptSign;
    engine::Ref<PhotoSign> fullSign;
    engine::Ref<PhotoSign> savedSign;
    AlbumGrid grid;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // A button of the album: runs `action` with a click, unless the view has just changed.
    void Press(void (PhotoAlbum::*action)());

    // What the buttons run.
    void ShowGrid();
    void ShowPhoto(int index);
    void Next();
    void Previous();
    void AskDelete();
    void ConfirmDelete();
    void CancelDelete();
    void Back();
    void KeepOnDevice();
    void Close();

    View view() const { return current; }
    const std::vector<PhotoFile>& photos() const { return list; }
    int shownPhoto() const { return index; }
    const PhotoLoader* loader() const { return pictures.get(); }

  private:
    bool OpenAt(const std::string& photoPath);
    void Hold();
    void Release();
    void Reload();
    void SetView(View view);
    // The press counts: the album is up and the view did not just change.
    bool Settled() const;
    void WantPictures();
    void ShowPictures();
    void OnDamaged(const PhotoFile& photo);
    void Click() const;

    View current = View::Closed;
    std::vector<PhotoFile> list;
    int index = 0;
    bool openedOnPhoto = false;
    float changedAt = -1;
    const engine::Texture2D* photoShown = nullptr;
    PhotoStore* store = nullptr;
    std::unique_ptr<PhotoLoader> pictures;

    // What the album held while it was up, given back as it was.
    bool holding = false;
    float savedTimeScale = 1;
    bool savedPaused = false;
    bool savedBlocked = false;
};

} // namespace game
