/*
 * Plays the photo album through the running scenes: named objects are pressed, tapped or dragged,
 * frames are run, and then the screen, the photo folder and the pause state are checked. Each case
 * builds its own AlbumFixture and puts the photos it needs into that fixture's folder. The album
 * is reached from the main menu, from the dress-up's print or from the sign for a full album.
 * Order matters throughout: photos lie newest first, so card 0 is the newest one whatever number
 * its file has, and results that come from loading need some frames before they can be read.
 */
#include <doctest/doctest.h>

#include "../gate/GateAnswer.h"
#include "AlbumFixture.h"
#include "engine/input/Input.h"
#include "game/album/CameraScript.h"

using namespace albumtest;

namespace {
// The photo the album shows large.
std::string ShownName() {
    // A missing album or picture component ends the test case here. A picture that is disabled or
    // has no sprite or texture gives an empty name instead, so a comparison with a file name fails
    // without a crash.
    REQUIRE(PhotoAlbum::instance);
    Image* picture = PhotoAlbum::instance->photoPicture.Get();
    REQUIRE(picture);
    return picture->enabled() && picture->sprite && picture->sprite->texture ? picture->sprite->texture->name
                                                                             : "";
}
// Three photos taken a minute apart: 0 first, then 1, then 2.
void ThreePhotos(AlbumFixture& f) {
    // The last argument falls by 60 per photo, 180, 120 and 60, so the higher number is the newer
    // photo. The fill values 0, 50 and 100 keep the three files different.
    for (int i = 0; i < 3; ++i)
        WritePhoto(f.photos / ("screen_96x54_" + std::to_string(i) + ".ppm"), 96, 54, std::uint8_t(50 * i),
                   180 - 60 * i);
}
// Holding the game takes three separate switches that have to change together. If one stayed
// behind after the album closed, the game would look normal but stand still or take no input.
void CheckGameHeld(bool held) {
    CHECK(GameManager::gamePaused == held);
    CHECK(Input::blockedForGame() == held);
    CHECK(Time::timeScale() == (held ? 0.f : 1.f));
}
} // namespace

TEST_CASE("the main menu's album: an empty album's picture, then photos newest first, paged and back out") {
    AlbumFixture f;
    f.Menu();
    f.Tap("AlbumButton");
    CHECK(PhotoAlbum::IsOpen());
    CHECK(f.Shown("AlbumEmpty"));
    CheckGameHeld(true);
    f.Press("AlbumBack");
    CHECK_FALSE(PhotoAlbum::IsOpen());
    CHECK_FALSE(f.Shown("AlbumScreen"));
    CheckGameHeld(false);

    // The photos are written after the album was opened empty and closed, so the second opening
    // also proves that the folder is read again and not just once per run.
    ThreePhotos(f);
    f.Press("AlbumButton");
    f.Frame(2);
    CHECK(f.Listed() ==
          std::vector<std::string>{"screen_96x54_2.ppm", "screen_96x54_1.ppm", "screen_96x54_0.ppm"});
    CHECK_FALSE(f.Shown("AlbumEmpty"));
    // Cards are numbered by their place in the list, from 0, so three photos fill cards 0 to 2 and
    // card 3 stays off.
    CHECK(f.Active("AlbumPhoto2"));
    CHECK_FALSE(f.Active("AlbumPhoto3"));
    // Each card holds its own thumbnail once the workers are done.
    CHECK(f.Get<Image>("AlbumPhoto1")->transform()->GetChild(1)->gameObject()->GetComponent<Image>()->sprite);

    // Card 1 is the middle photo, with a neighbour on either side. One step on is the oldest
    // photo, the end of the list, where the button for the next one has to go.
    f.Press("AlbumPhoto1");
    f.Frame(2);
    CHECK(ShownName() == "screen_96x54_1.ppm");
    CHECK(f.Shown("AlbumPrevious"));
    f.Press("AlbumNext");
    f.Frame(2);
    CHECK(ShownName() == "screen_96x54_0.ppm");
    CHECK_FALSE(f.Shown("AlbumNext"));
    // A swipe to the right goes back to the newer one; a short one changes nothing.
    const Rect card = f.RectOf(f.Object("AlbumPhotoCard"));
    f.Drag(card.center(), card.center() + Vector2{60, 0});
    f.Frame(20);
    CHECK(ShownName() == "screen_96x54_0.ppm");
    f.Drag(card.center(), card.center() + Vector2{500, 0});
    f.Frame(20);
    CHECK(ShownName() == "screen_96x54_1.ppm");
    f.Drag(card.center(), card.center() + Vector2{-500, 0});
    f.Frame(20);
    CHECK(ShownName() == "screen_96x54_0.ppm");
    // Two full swipes and a short one have gone by; the card has to rest where it began, within
    // about one percent, so that no offset adds up from photo to photo.
    CHECK(f.RectOf(f.Object("AlbumPhotoCard")).center().x == doctest::Approx(card.center().x).epsilon(0.01));

    // Back: to the grid it came from, then to the menu, which is usable again.
    f.Press("AlbumBack");
    CHECK(f.Shown("AlbumGrid"));
    CHECK(PhotoAlbum::IsOpen());
    f.Press("AlbumBack");
    CHECK_FALSE(PhotoAlbum::IsOpen());
    CheckGameHeld(false);
    CHECK(f.Interactable("PlayButton"));
    CHECK(f.Files().size() == 3);
}

TEST_CASE("a double tap lands once: a card opens one photo, back goes back one step") {
    AlbumFixture f;
    ThreePhotos(f);
    f.Menu();
    f.Tap("AlbumButton");
    f.Press("AlbumPhoto0");
    f.Tap("AlbumPhoto0"); // on the photo view now, where a card's place is the big photo
    f.Frame(2);
    CHECK(PhotoAlbum::instance->view() == PhotoAlbum::View::Photo);
    CHECK(ShownName() == "screen_96x54_2.ppm");
    f.Press("AlbumBack");
    // One step back from the photo is the grid. If this second tap counted too, it would go back
    // from the grid as well and close the album.
    f.Tap("AlbumBack");
    CHECK(PhotoAlbum::instance->view() == PhotoAlbum::View::Grid);
}

TEST_CASE("delete asks first: no keeps the photo, yes deletes it with its thumbnail, the last leaves the "
          "empty picture") {
    AlbumFixture f;
    // Photo 1 has age 0 against 60 for photo 0, so card 0 opens photo 1 and that is the one
    // deleted first.
    WritePhoto(f.photos / "screen_96x54_0.ppm", 96, 54, 10, 60);
    WritePhoto(f.photos / "screen_96x54_1.ppm", 96, 54, 20, 0);
    f.Menu();
    f.Tap("AlbumButton");
    f.Frame(2);
    // Required before the deletion, since the later check that the thumbnail is gone would mean
    // nothing if it had never been made.
    REQUIRE(fs::exists(f.photos / "thumbs" / "screen_96x54_1.ppm.png"));
    f.Press("AlbumPhoto0");
    f.Press("AlbumDelete");
    CHECK(f.Shown("AlbumConfirm"));
    CHECK(f.Get<Image>("AlbumConfirmPicture")->sprite);
    f.Press("AlbumDeleteNo");
    CHECK_FALSE(f.Shown("AlbumConfirm"));
    CHECK(f.Files().size() == 2);

    f.Press("AlbumDelete");
    f.Press("AlbumDeleteYes");
    f.Frame(2);
    CHECK(f.Files() == std::vector<std::string>{"screen_96x54_0.ppm"});
    CHECK_FALSE(fs::exists(f.photos / "thumbs" / "screen_96x54_1.ppm.png"));
    // The photo view stays open after a deletion and moves to the photo that is left. Once the
    // last one is deleted there is nothing to show large, and the view returns to the grid by
    // itself.
    CHECK(ShownName() == "screen_96x54_0.ppm");
    f.Press("AlbumDelete");
    f.Press("AlbumDeleteYes");
    CHECK(f.Files().empty());
    CHECK(PhotoAlbum::instance->view() == PhotoAlbum::View::Grid);
    CHECK(f.Shown("AlbumEmpty"));
    CHECK_FALSE(f.Active("AlbumPhoto0"));
}

TEST_CASE("the print opens the album on its photo; back gives the dress-up back as it was") {
    AlbumFixture f;
    ThreePhotos(f);
    DressUpScript* s = f.Live();
    f.Get<CameraScript>("PhotoCamera")->format = CameraScript::Format::PPM;
    f.OpenCategory(0);
    // Puts on item 3 of the open category. The same index into dress is checked after the album
    // has closed, which proves that the outfit was kept; s and frame are still used then, so the
    // scene has to stay loaded under the album.
    f.TapOn(s->dressUpContent[3].Get());
    f.Seconds(1);
    f.Tap("CameraButton");
    f.Seconds(0.6f);
    const std::string taken = f.Get<CameraScript>("PhotoCamera")->lastPhotoPath();
    REQUIRE_FALSE(taken.empty());
    GameObject* frame = f.Object("PhotoFrame");
    const Vector3 printAt = frame->transform()->position();

    // The print is a world object: the press goes through the scene's camera.
    Camera* main = Camera::main();
    // The spot pressed is half a unit below the print's position, converted to screen coordinates
    // because the input queue takes those.
    const Vector3 onScreen = main->WorldToScreenPoint(printAt + Vector3{0, -0.5f, 0});
    Input::QueueMouseDown({onScreen.x, onScreen.y});
    // Press and release are put in separate frames, so the game gets to see the button held down
    // before it goes up.
    f.Frame();
    Input::QueueMouseUp({onScreen.x, onScreen.y});
    f.Frame(2);
    REQUIRE(PhotoAlbum::IsOpen());
    CHECK(PhotoAlbum::instance->view() == PhotoAlbum::View::Photo);
    CHECK(taken.size() > ShownName().size());
    // The camera gives a path and the album a bare file name, so only the path's last characters,
    // as many as the name has, are compared.
    CHECK(taken.substr(taken.size() - ShownName().size()) == ShownName());
    CHECK(f.Listed().size() == 4);
    CheckGameHeld(true);
    // While it is up the dress-up stands still: its print stays put, whatever time passes.
    f.Seconds(5);
    CHECK(frame->activeSelf());
    CHECK(frame->transform()->position().y == doctest::Approx(printAt.y));

    f.Tap("AlbumBack");
    CHECK_FALSE(PhotoAlbum::IsOpen());
    CheckGameHeld(false);
    CHECK(s->dress[3]->activeSelf());
    // The dress-up goes on from where it was: the print's moment ends and it leaves the view.
    CHECK(f.Until([&] { return !frame->activeSelf(); }, 5));
}

TEST_CASE("after a photo was deleted the next one takes a free name, never one that is there") {
    AlbumFixture f;
    // Three photos as the dress-up's camera takes them, 0 first.
    for (int i = 0; i < 3; ++i)
        WritePhoto(f.photos / ("screen_960x540_" + std::to_string(i) + ".ppm"), 960, 540,
                   std::uint8_t(50 * i), 180 - 60 * i);
    // The bytes of both neighbours are kept from before, because a photo written over one of them
    // would not show in the list of names.
    const std::string first = Read(f.photos / "screen_960x540_0.ppm"),
                      last = Read(f.photos / "screen_960x540_2.ppm");
    f.Menu();
    f.Tap("AlbumButton");
    f.Press("AlbumPhoto1");
    f.Press("AlbumDelete");
    f.Press("AlbumDeleteYes");
    // Two files are left, so a number taken from the count would be 2 and would hit the last
    // photo. The free number is the gap at 1.
    CHECK(f.Files() == std::vector<std::string>{"screen_960x540_0.ppm", "screen_960x540_2.ppm"});
    f.Press("AlbumBack");
    f.Press("AlbumBack");

    f.Live();
    f.Get<CameraScript>("PhotoCamera")->format = CameraScript::Format::PPM;
    f.Tap("CameraButton");
    f.Seconds(0.6f);
    CHECK(f.Files() ==
          std::vector<std::string>{"screen_960x540_0.ppm", "screen_960x540_1.ppm", "screen_960x540_2.ppm"});
    CHECK(Read(f.photos / "screen_960x540_0.ppm") == first);
    CHECK(Read(f.photos / "screen_960x540_2.ppm") == last);
    CHECK(f.Store().List()[0].name == "screen_960x540_1.ppm"); // the newest, whatever its number
}

TEST_CASE("a full album: the camera takes no photo, says so and offers the album, which holds few pictures "
          "at a time") {
    AlbumFixture f;
    // Small pictures make it cheap to fill the album. The age 1000 - i falls as the number rises,
    // so card 0 holds number 199 and card 199 holds number 0.
    for (int i = 0; i < PhotoStore::kMaxPhotos; ++i)
        WritePhoto(f.photos / ("screen_32x18_" + std::to_string(i) + ".ppm"), 32, 18, std::uint8_t(i),
                   1000 - i);
    f.Live();
    LogCapture log;
    f.Tap("CameraButton");
    f.Seconds(0.6f);
    CHECK(f.Files().size() == std::size_t(PhotoStore::kMaxPhotos));
    CHECK(f.Shown("AlbumFullSign"));
    CHECK_FALSE(f.Shown("PhotoFrame"));
    CHECK(f.Interactable("CameraButton")); // no photo was taken: the camera is still there
    CHECK(log.Contains("the album is full"));

    f.Tap("AlbumFullOpen");
    REQUIRE(PhotoAlbum::IsOpen());
    CHECK_FALSE(f.Shown("AlbumFullSign"));
    CHECK(f.Active("AlbumPhoto199"));
    f.Frame(3);
    const PhotoLoader* loader = PhotoAlbum::instance->loader();
    REQUIRE(loader);
    // The loader must hold something at this point, or the upper limit checked during the drags
    // would also pass for a loader that does nothing.
    CHECK(loader->HeldCount() > 0);
    // Drag down through the whole album: the loader never holds more than its share, and the
    // cards out of reach let go of their pictures.
    const Rect view = f.RectOf(f.Object("AlbumGrid"));
    // Each drag covers 600 units and brings later rows into view. The limit is checked after every
    // drag, because a passing excess could be gone again once the list is at rest.
    for (int drag = 0; drag < 30; ++drag) {
        f.Drag(view.center() + Vector2{0, -300}, view.center() + Vector2{0, 300}, 6);
        CHECK(loader->HeldCount() <= PhotoLoader::kKeptThumbnails);
    }
    f.Seconds(1);
    // The list is at its far end now, so the last card has its thumbnail and the first has dropped
    // its own. Child 1 of a card is the image that carries it.
    CHECK(
        f.Get<Image>("AlbumPhoto199")->transform()->GetChild(1)->gameObject()->GetComponent<Image>()->sprite);
    CHECK_FALSE(
        f.Get<Image>("AlbumPhoto0")->transform()->GetChild(1)->gameObject()->GetComponent<Image>()->sprite);
    // Photos this small are not enlarged, so one thumbnail takes 32 x 18 x 4 = 2304 bytes, and the
    // total may not pass that times the number kept.
    CHECK(loader->PixelBytes() <= PhotoLoader::kKeptThumbnails * 32 * 18 * 4);
}

TEST_CASE("a damaged photo is skipped with one warning and left on disk; the others show") {
    AlbumFixture f;
    WritePhoto(f.photos / "screen_96x54_0.ppm", 96, 54, 10, 60);
    // The header agrees with the name, but only 12 bytes of pixels follow where 96 x 54 x 3 =
    // 15552 are due. The name alone cannot show that, so frames are run before the list is read.
    Write(f.photos / "screen_96x54_1.ppm", "P6\n96 54\n255\ncut off here");
    WritePhoto(f.photos / "screen_96x54_2.ppm", 96, 54, 30, 0);
    f.Menu();
    LogCapture log;
    f.Tap("AlbumButton");
    f.Frame(4);
    CHECK(f.Listed() == std::vector<std::string>{"screen_96x54_2.ppm", "screen_96x54_0.ppm"});
    CHECK_FALSE(f.Active("AlbumPhoto2"));
    CHECK(log.Count("screen_96x54_1.ppm is damaged") == 1);
    CHECK(Read(f.photos / "screen_96x54_1.ppm") == "P6\n96 54\n255\ncut off here");
    // Opened again in the same run, it is not tried again.
    f.Press("AlbumBack");
    f.Press("AlbumButton");
    f.Frame(4);
    CHECK(f.Listed().size() == 2);
    CHECK(log.Count("is damaged") == 1);
}

TEST_CASE("keeping a photo on the device asks a grown-up first; cancelled, nothing leaves") {
    AlbumFixture f;
    WritePhoto(f.photos / "screen_96x54_0.ppm", 96, 54, 10);
    f.Menu();
    f.Tap("AlbumButton");
    f.Press("AlbumPhoto0");
    f.Press("AlbumSave");
    REQUIRE(ParentalGate::IsOpen());
    f.Tap(ParentalGate::kCancelName);
    CHECK(Application::DefaultServices().savedToDevice.empty());
    CHECK(PhotoAlbum::IsOpen());
    // The gate closed on top of an album that is still open, so closing it must not let the game
    // run again.
    CheckGameHeld(true);

    // A cancelled gate must not stand in the way of a second try. With the gate answered, exactly
    // one path is handed on, that of the photo on show.
    f.Press("AlbumSave");
    AnswerGate(f);
    CHECK(Application::DefaultServices().savedToDevice ==
          std::vector<std::string>{PhotoAlbum::instance->photos()[0].path});
    CHECK(f.Shown("PhotoSavedSign"));
    CheckGameHeld(true);
}
