/*
 * Checks how photo files become pictures in memory and how small thumbnails are made, kept on disk
 * and made again when the kept file is no use. Most cases put one file into an emptied folder,
 * list it through PhotoStore to get a PhotoFile, and pass that to PhotoPictures along with the
 * thumbnail path the store gives. The last case needs no files: it works out averages and sizes on
 * numbers small enough to follow by hand.
 */
#include <doctest/doctest.h>

#include "AlbumFixture.h"
#include "game/album/PhotoPictures.h"
#include "game/album/PhotoStore.h"

using namespace albumtest;

namespace {
// Members are built in the order they are declared, so the engine is up before the store, and dir
// has its value before the store's initialiser uses it.
struct Folder {
    Engine e;
    fs::path dir;
    PhotoStore store;
    explicit Folder(const std::string& name)
        : dir(fs::path(PETAL_TEST_BIN_DIR) / "album-tests" / name),
          store((fs::remove_all(dir), dir.string())) {
        InstallCodec();
        REQUIRE(store.Prepare());
    }
    // Ends the test unless the folder holds exactly one photo the store accepts, so a caller
    // cannot go on with the wrong file.
    PhotoFile Only() {
        const std::vector<PhotoFile> photos = store.List();
        REQUIRE(photos.size() == 1);
        return photos[0];
    }
};
} // namespace

TEST_CASE(
    "a thumbnail is made once and kept; made again when it is missing, damaged, the wrong size or older") {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
    };
    const std::vector<Case> cases = {
        {"missing", [](const fs::path& t) { fs::remove(t); }},
        {"damaged", [](const fs::path& t) { Write(t, "P6\n320 180\n255\nshort"); }},
        {"not a picture", [](const fs::path& t) { Write(t, "hello"); }},
        {"the wrong size", [](const fs::path& t) { WritePhoto(t, 16, 9, 1); }},
        {"older than its photo",
         [](const fs::path& t) {
             // The file's contents stay good here; only its time is set an hour back, before the
             // photo's own age of 60, so the time alone must cause the remake.
             fs::last_write_time(t, fs::file_time_type::clock::now() - std::chrono::hours(1));
         }},
    };
    for (const Case& c : cases) {
        CAPTURE(c.what);
        Folder f("thumbs");
        WritePhoto(f.dir / "screen_960x540_0.ppm", 960, 540, 200, 60);
        const PhotoFile photo = f.Only();
        const std::string thumb = f.store.ThumbnailPath(photo);

        PhotoPictures::Thumbnail made = PhotoPictures::LoadThumbnail(photo, thumb);
        REQUIRE_FALSE(made.photoDamaged);
        CHECK(made.made);
        CHECK(made.picture.width == 320);
        CHECK(made.picture.height == 180);
        CHECK(made.picture.rgba[0] == 200);
        CHECK(made.keptError.empty());
        const std::string kept = Read(thumb);
        CHECK(kept.substr(0, 11) == "P6\n320 180\n");
        // The second load finds a good thumbnail and has to use it, which shows as made being
        // false.
        CHECK_FALSE(PhotoPictures::LoadThumbnail(photo, thumb).made);

        c.spoil(thumb);
        PhotoPictures::Thumbnail again = PhotoPictures::LoadThumbnail(photo, thumb);
        CHECK(again.made);
        // A remade thumbnail equals the first one, in memory and on disk, so the spoiled file was
        // fully replaced.
        CHECK(again.picture.rgba == made.picture.rgba);
        CHECK(Read(thumb) == kept);
    }
}

TEST_CASE("a photo that is not the picture its name says is damaged, and nothing is made from it") {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // A 4 by 3 picture with three bytes per pixel takes 36 bytes. The cases below have 20 of them,
    // a header that says 5 by 3, text in place of a PNG, 33 raw bytes, and an empty file.
    const std::string rgb12(4 * 3 * 3, '\x7f');
    for (const Case& c :
         {Case{"screen_4x3_0.ppm", "P6\n4 3\n255\n" + rgb12.substr(0, 20)},
          Case{"screen_4x3_0.ppm", "P6\n5 3\n255\n" + rgb12 + "xxx"}, Case{"screen_4x3_0.png", "<svg/>"},
          Case{"screen_4x3_0.raw", rgb12.substr(3)}, Case{"screen_4x3_0.ppm", ""}}) {
        CAPTURE(c.name);
        CAPTURE(c.bytes.size());
        Folder f("damaged");
        Write(f.dir / c.name, c.bytes);
        const PhotoFile photo = f.Only();
        PhotoPictures::Thumbnail t = PhotoPictures::LoadThumbnail(photo, f.store.ThumbnailPath(photo));
        CHECK(t.photoDamaged);
        CHECK_FALSE(t.error.empty());
        CHECK_FALSE(fs::exists(f.store.ThumbnailPath(photo)));
        CHECK(Read(f.dir / c.name) == c.bytes);
    }
    // Raw photos have no header: the right number of bytes is a picture.
    Folder f("raw");
    Write(f.dir / "screen_4x3_0.raw", rgb12);
    PhotoPicture picture;
    std::string error;
    CHECK(PhotoPictures::LoadPhoto(f.Only(), picture, error));
    CHECK(picture.rgba.size() == 4u * 3u * 4u);
}

TEST_CASE("shrinking averages every pixel into the one it falls in") {
    PhotoPicture p{3, 2, {}};
    // The red values form the rows 0, 30, 60 and 90, 120, 150. All six average 450 / 6 = 75; row
    // by row they give 90 / 3 = 30 and 360 / 3 = 120. Index 4 is the second pixel's red, at four
    // bytes per pixel.
    for (std::uint8_t v : {0, 30, 60, 90, 120, 150})
        p.rgba.insert(p.rgba.end(), {v, 0, 255, 255});
    PhotoPicture one = PhotoPictures::Shrink(p, 1, 1);
    CHECK(int(one.rgba[0]) == 75);
    PhotoPicture halves = PhotoPictures::Shrink(p, 1, 2);
    CHECK(int(halves.rgba[0]) == 30);
    CHECK(int(halves.rgba[4]) == 120);
    int w = 0, h = 0;
    PhotoPictures::ThumbnailSize(960, 540, w, h);
    CHECK((w == 320 && h == 180));
    // The height decides for a square: 180 / 400 = 0.45, and 400 x 0.45 = 180 on both sides. A
    // photo of 100 by 40 fits already and keeps its size.
    PhotoPictures::ThumbnailSize(400, 400, w, h);
    CHECK((w == 180 && h == 180));
    PhotoPictures::ThumbnailSize(100, 40, w, h);
    CHECK((w == 100 && h == 40));
}
